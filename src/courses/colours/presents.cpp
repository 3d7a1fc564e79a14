/*
 * Plays rounds in which three things of one colour go into a container. Timers pace a round: the
 * things appear, then the container, then touch is enabled. A thing dropped close enough is given
 * a slot and flies there, shrinking; when the last has landed, the container celebrates. The end
 * of its `action_2` calls `clearRound`, which removes what is left and starts the timer for the
 * next round.
 */
#include "courses/colours/presents.hpp"

namespace brevik {
namespace {

using Item = obj_col_cons2_item;
using Kind = obj_col_container::Kind;

struct Design {
  std::string_view word;  ///< in voice lines and sounds
  std::string_view front;
  std::string_view back;
  std::array<Vec2, 3> slots;
};
// Indexed by the value of `Kind`, so both must keep the same order.
constexpr std::array<Design, 3> kDesigns{{
    {"box", "spr_col_box", "spr_col_box_bot", {{{-20, -10}, {-46, -19}, {8, -23}}}},
    {"env", "spr_col_bird", "spr_col_bird_bot", {{{-35, -14}, {-10, 5}, {25, -14}}}},
    {"truck", "spr_col_car", "", {{{-80, 10}, {-50, 10}, {-20, 10}}}},
}};

constexpr Vec2 kCircleCentre{470, 256};
constexpr Vec2 kContainerPlace{910, 273};
constexpr Vec2 kInside{908, 310};
constexpr float kReach = 170;
constexpr float kStowedSize = 0.29f;
constexpr float kHeldDepth = -5;
constexpr float kFreeDepth = -4;
constexpr float kFrontDepth = -2;
constexpr float kStowedDepth = -1;

const Design& design(Kind kind) { return kDesigns[size_t(kind)]; }

void levelFreeItems() {
  for (auto& item : all<Item>()) {
    if (!item.hit && !item.md) item.depth = kFreeDepth;
  }
}

}  // namespace

obj_col_cons2_item::obj_col_cons2_item(obj_col_cons2_control& of, const Picture& thing) : level(of) {
  setPicture(thing);
  depth = kFreeDepth;
  alpha = 0;
  mt_enable = false;
}

void obj_col_cons2_item::pressed() {
  // `mayGrab` has side effects: it takes the right to grab and stops the hint. It is therefore
  // asked last, when nothing else can refuse the touch.
  if (hit || !level.mayGrab()) return;
  snd(kPickUpSound);
  levelFreeItems();
  pickUp(kHeldDepth);
}

void obj_col_cons2_item::dropped() { level.dropped(*this); }

void obj_col_cons2_item::stow(Vec2 via, Vec2 slot) {
  hit = true;
  mt_enable = false;
  follow(Path(std::array{pos, via, slot}, Path::Shape::Smooth), 12);
}

void obj_col_cons2_item::sink() {
  hide = true;
  glideTo(kInside, 2);
}

void obj_col_cons2_item::step() {
  fadeIn(*this, 0.1f);
  obj_drag::step();
  if (!hit || !moving()) return;
  // Follows the flight: halfway to its slot a thing is at 0.645 of its size, and halfway through
  // sinking at 0.195.
  scale = both(hide ? mix(kStowedSize, 0.1f, pathPosition()) : mix(1, kStowedSize, pathPosition()));
  // A lower depth lies further forward. The thing flies in front of the container and slips behind
  // its front for the last fifth of the way.
  if (pathPosition() > 0.8f) depth = kStowedDepth;
}

void obj_col_cons2_item::pathEnd() {
  // Sinking is tested first because a sinking thing has `hit` set too and would otherwise land a
  // second time. A thing that was turned back just gets its depth back.
  if (hide) return destroy();
  levelFreeItems();
  if (!hit) return;
  placed = true;
  scale = both(kStowedSize);
  depth = kStowedDepth;
  level.landed();
}

void obj_col_cons2_item::draw(Canvas& canvas) {
  if (pos == start) drawThingShadow(canvas, *this);
  drawSelf(canvas);
}

void obj_col_container::create() {
  setPicture(sprite(master ? design(type).front : design(type).back));
  anim_set(*this, "action_1", getColor_s(shared().current_color));
  if (!master) return;
  depth = kFrontDepth;
  snd(fmt::format("snd_colours_{}_appears", design(type).word));
  // The second part is spawned with `master` false, so it returns above and spawns no further one.
  if (!design(type).back.empty()) spawn<obj_col_container>(pos, type, false);
}

void obj_col_container::take(obj_col_cons2_item& item) {
  // The number of things already taken is the slot's index, so the slot is read before the list
  // grows. The second thing in a box at (910, 273) goes to (864, 254), by way of (910, 203).
  item.stow(pos - Vec2{0, 70}, pos + design(type).slots.at(items.size()));
  items.emplace_back(item);
}

void obj_col_container::party() {
  spawn<konfeti>(pos);
  play("action_2");
  if (master) snd(fmt::format("snd_colours_{}_party", design(type).word));
}

void obj_col_container::endStep() {
  if (type != Kind::Truck || !playing("action_2")) return;
  for (size_t slot = 0; slot < items.size(); ++slot) {
    // The things are separate objects, so they are moved along with the truck's bone in each frame
    // of its drive.
    if (items[slot]) items[slot]->pos = bonePosition("car") + design(type).slots[slot];
  }
}

void obj_col_container::animationEnd(std::string_view ended) {
  if (ended == "action_1") play("idle");
  if (ended == "action_2") onGone();
}

void obj_col_fox_cons2::animationEnd(std::string_view ended) {
  ColoursFox::animationEnd(ended);
  if (ended == "idea_2_1") play("idea_2_2");
  if (ended == "idea_2_2") play("idea_2_3");
  if (ended == "idea_2_3") play("idle");
}

void obj_col_cons2_control::create() {
  ColoursGame::create();
  spokenHints = 3;
  spawn<obj_background_tiled>(roomCentre(), sprite("spr_col_cons2_bg_tile"));
  addFox<obj_col_fox_cons2>();
  nextRound.start(12_frames);
}

Lines obj_col_cons2_control::instruction() const {
  return {fmt::format("colors/to_{}_{}", design(pre_box.value_or(Kind::Box)).word, colored(shared().current_color))};
}

void obj_col_cons2_control::startRound() {
  snd_itemAppear();
  const std::string colour = getColor(shared().current_color);
  const int turn = colour == "orange" ? choose({0, -90}) : randomInt(0, 360);
  const auto things = getColorItems(colour);
  for (int i = 0; i < std::ssize(things); ++i) {
    // Spaces the things 120 degrees apart, which makes a full circle of three; the lines below
    // shift single ones.
    Vec2 at = kCircleCentre + polar(140, float(turn + 120 * i));
    if (i == 0) at.y += 60;
    if (i == 2 && colour == "purple") at.y -= 25;
    spawn<Item>(at, *this, things[i]);
  }
  containerDue.start(25_frames);
  inputDue.start(45_frames);
}

void obj_col_cons2_control::bringContainer() {
  // Read before `pre_box` is overwritten. Later rounds exclude the last kind, so the same
  // container does not come twice running.
  const bool firstRound = !pre_box;
  pre_box = Kind(pickOther(int(kDesigns.size()), firstRound ? -1 : int(*pre_box)));
  box = spawn<obj_col_container>(kContainerPlace, *pre_box, true);
  box->onGone = {this, &obj_col_cons2_control::clearRound};
  Lines lines = instruction();
  if (firstRound) {
    lines.insert(lines.begin(), "colors/rep1_birthday");
  } else {
    // Opens the round without waiting for the voice, and before `inputDue` would.
    awaitMove();
  }
  foxSpeak(lines, {this, &obj_col_cons2_control::instructed});
}

void obj_col_cons2_control::instructed() {
  awaitMove();
  if (firstRun()) showHand();
}

void obj_col_cons2_control::enableItems() {
  for (auto& item : all<Item>()) item.mt_enable = !item.hit;
}

void obj_col_cons2_control::awaitMove() {
  enableItems();
  armHint();
}

bool obj_col_cons2_control::mayGrab() {
  // `block` is true while grabbing is allowed. A grab takes it, and `unblock` gives it back 10
  // frames after the drop, so one thing is held at a time.
  if (!std::exchange(block, false)) return false;
  stopHint();
  return true;
}

void obj_col_cons2_control::dropped(obj_col_cons2_item& item) {
  unblock.start(10_frames);
  armHint();
  // The limit itself is outside: with the container at (910, 273), a drop at (745, 273) is 165
  // away and counts, one at (740, 273) is 170 away and turns back.
  if (!box || distance(item.pos, box->pos) >= kReach) {
    return turnBack(item, 26);
  }
  snd_dragSucc();
  random_insp();
  box->take(item);
  ++loop_cnt;
  if (++kill <= 3) reportMove(colourCategory("box_"), fmt::format("move_item_<{}>", kill));
  if (kill <= 5) help_cnt = 0;
}

void obj_col_cons2_control::landed() {
  for (auto& part : all<obj_col_container>()) part.spring.pulse = true;
  // Tests `placed`, not `hit`, so the party waits for things still in flight.
  if (any<Item>([](const Item& item) { return !item.placed; })) return;
  stopHint();
  showNextButton<obj_col_cons2_next>();
  // The truck carries its things away in view; in the other containers they sink out of sight
  // before the party.
  if (pre_box != Kind::Truck) {
    for (auto& item : all<Item>()) item.sink();
  }
  partyDue.start(10_frames);
}

void obj_col_cons2_control::party() {
  for (auto& part : all<obj_col_container>()) part.party();
}

void obj_col_cons2_control::clearRound() {
  destroyAll<Item, obj_col_container>();
  nextRound.start(4_frames);
}

void obj_col_cons2_control::showHand() {
  ++help_cnt;
  auto* item = first<Item>([](const Item& it) { return !it.hit; });
  // Between rounds there may be no container, and a moment before the party no free thing, so
  // there is nothing to show.
  if (!box || !item) return awaitMove();
  showDragHand(*item, box->pos, handMakesMove(), {this, &obj_col_cons2_control::awaitMove});
}

}  // namespace brevik
