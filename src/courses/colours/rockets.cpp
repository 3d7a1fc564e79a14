#include "courses/colours/rockets.hpp"

namespace brevik {
namespace {

using Rocket = obj_col_rpt6_rocket;
using Thing = obj_col_rpt6_item;

constexpr int kColoursUsed = 7;
constexpr int kReportedRockets = 6;
constexpr std::array<Vec2, 3> kRocketSlots{{{365, 369}, {589, 369}, {813, 369}}};
constexpr std::array<Vec2, 3> kThingSlots{{{325, 120}, {580, 120}, {833, 120}}};
constexpr std::array<Vec2, Rocket::kSeats> kPortholes{{{0, 58}, {0, -22}}};
constexpr Vec2 kNozzle{0, 110};
constexpr float kPortholeRadius = 30;
constexpr float kReach = 320;
constexpr float kThingSpeed = 22;
constexpr Frames kSupplyPause = 5_frames;
constexpr float kThingSize = 0.7f;
/// What a porthole shows of the thing inside: the rocket's body, drawn over it, keeps its corners in the porthole.
constexpr float kWindow = 58;
/// The lit porthole is a pale wash of the rocket's colour, so that a thing of the same colour stands out on it.
constexpr float kLitPale = 0.5f;
/// The bubble's picture holds a thing this big, and bursts this fast.
constexpr float kBubbleHolds = 120;
constexpr float kBubbleGrowth = 0.08f;
constexpr float kBubbleBurst = 0.2f;
constexpr float kBubbleRadius = 78;
constexpr Color kBubbleMist{236, 246, 255};
constexpr float kBubbleMistAlpha = 0.6f;
/// A grey thing would fade into the pale mist and sky, so it gets less mist behind it and a slate rim.
constexpr int kGrey = 6;
constexpr float kMistBehindGrey = 0.3f;
constexpr Color kGreyRim{84, 92, 108};
constexpr float kGreyRimWidth = 2.5f;
/// The empty bubbles come down from above the sky over the intro, the nearest first, and are in place as it ends.
constexpr Vec2 kBubbleDriftFrom{160, -210};
constexpr float kBubbleDrift = 1 / 90.f;
constexpr float kEmptyBubbleSize = 0.9f;
/// A thing on its way in takes the porthole's size early, and slips behind the rim for the last stretch.
constexpr float kShrinkBy = 0.6f;
constexpr float kSlipsIn = 0.8f;

/// Counts seats and not portholes, so that a thing on its way in is never supplied a second time.
bool isNeedy(const Rocket& rocket) {
  return rocket.kil + count<Thing>([&](const Thing& thing) { return thing.col == rocket.col && !thing.hit; }) <
         Rocket::kSeats;
}

bool hasSeat(const Thing& thing) { return !thing.hit && thing.rocket(); }

}  // namespace

obj_col_rpt6_rocket::obj_col_rpt6_rocket(obj_control_col_rpt6& of, int colour) : col(colour), level(of) {
  setPicture(sprite("spr_col_rpt4_" + getColor(colour)));
  alpha = 0;
}

void obj_col_rpt6_rocket::board(std::string word, Picture picture) {
  item = std::move(word);
  if (aboard < kSeats) cargo[aboard++] = std::move(picture);
}

Vec2 obj_col_rpt6_rocket::porthole(int seat) const { return Affine::of(pos, scale, angle) * kPortholes[seat]; }

float obj_col_rpt6_rocket::seatedSize(const Picture& picture) {
  const Vec2 size = picture.size();
  return kWindow / std::max({size.x, size.y, 1.f});
}

void obj_col_rpt6_rocket::fillPorthole() {
  if (stage == aboard || (fl_v = approach(fl_v, 1, 0.1f)) < 1) return;
  fl_v = 0;
  if (++stage == kSeats) level.rocketFilled();
}

void obj_col_rpt6_rocket::step() {
  fadeIn(*this, 0.1f);
  fillPorthole();
  fly = full();
  if (!fly) return;
  float shake = std::sin(31.4f * (tick += 0.08f));
  if (moving()) {
    if (pathPosition() > 0) angle = direction - 90;
    size = mix(1, 0.1f, pathPosition());
    fire_s = size * randomReal(0.9f, 1.8f);
    shake *= 0.007f * fire_s;
  } else {
    fire_s = approach(fire_s, 1, 0.05f);
    shake *= 0.04f * std::max(fire_s, 0.4f);
    if (fire_s == 1) takeOff();
  }
  scale = {size - shake, size + shake};
}

void obj_col_rpt6_rocket::takeOff() {
  depth = 10;
  const float side = coinFlip() ? 1 : -1;
  follow(Path({{pos, 0.06f},
               {pos + Vec2{0, -50}, 0.12f},
               {pos + Vec2{side * randomReal(-80, 80), -120}, 0.2f},
               {pos + Vec2{side * randomReal(-10, 180), -260}, 0.4f},
               {pos + Vec2{side * randomReal(100, 400), -390}, 0.5f}},
              Path::Shape::Smooth),
         36);
}

void obj_col_rpt6_rocket::pathEnd() {
  destroy();
  level.nextRocket();
}

void obj_col_rpt6_rocket::draw(Canvas& canvas) {
  const Affine body = Affine::of(pos, scale, angle);
  if (moving()) canvas.draw(sprite("spr_col_rpt6_fire"), body * kNozzle, {.scale = {size, fire_s}, .angle = angle});
  for (int seat = 0; seat < kSeats; ++seat) {
    const float filled = fly || seat < stage ? 1 : (seat == stage ? fl_v : 0);
    if (filled <= 0) continue;
    const Vec2 centre = body * kPortholes[seat];
    canvas.circle(centre, kPortholeRadius * size * filled, mix(kColours[col].display, kWhite, kLitPale), alpha);
    // The thing that came aboard looks out, and flies away with the rocket.
    if (seat >= aboard) continue;
    const float fit = seatedSize(cargo[seat]) * size;
    const Vec2 at = Affine::of(centre, both(fit), angle) * -cargo[seat].bounds().centre();
    canvas.draw(cargo[seat], at, {.scale = both(fit), .angle = angle, .alpha = alpha * std::min(filled * 2, 1.f)});
  }
  drawSelf(canvas);
}

obj_col_rpt6_item::obj_col_rpt6_item(obj_control_col_rpt6& of, int colour, std::string word)
    : ColoursDrag(of), col(colour), item(std::move(word)), level(of) {
  setPicture(sprite(fmt::format("spr_col_{}_{}", getColor(colour), item)));
  play("idle_2");
  scale = both(kThingSize);
  depth = -10;
}

void obj_col_rpt6_item::create() {
  if (skeleton()) start = pos += {0, 50};
}

Rocket* obj_col_rpt6_item::rocket() const {
  return first<Rocket>([this](const Rocket& one) { return one.col == col && !one.full(); });
}

void obj_col_rpt6_item::pickedUp() {
  depth = -100;
  pop = bubble;
  bubble = 0;
  setTouchable<ColoursFox>(false);
}

void obj_col_rpt6_item::dropped() {
  setTouchable<ColoursFox>(true);
  Rocket* own = rocket();
  hit = own && distance(pos, own->pos) <= kReach && overlaps(*own);
  if (!hit) return turnDown(kThingSpeed);
  snd_dragSucc();
  if (std::exchange(level.insp, false)) random_insp();
  // It flies straight into the porthole that it will look out of, and lands upright at the porthole's size.
  const Vec2 window = own->porthole(own->kil++);
  boarding = own;
  depth = own->depth - 1;
  tilt = angle;
  glideTo(window - picture().bounds().centre() * Rocket::seatedSize(picture()), kThingSpeed);
}

void obj_col_rpt6_item::step() {
  if (hit && !moving()) {
    if (fadeOut(*this, 0.25f)) destroy();
    return;
  }
  if (hit && moving()) {
    const float way = std::min(pathPosition() / kShrinkBy, 1.f);
    scale = both(mix(kThingSize, Rocket::seatedSize(picture()), way));
    angle = mix(tilt, 0, way);
    if (boarding && pathPosition() >= kSlipsIn) depth = boarding->depth + 1;
  }
  pop = std::max(0.f, pop - kBubbleBurst);
  if (!md && !moving()) {
    bubble = std::min(1.f, bubble + kBubbleGrowth);
    phase += pace;
    pos = start + Vec2{std::sin(phase.x), std::sin(phase.y)} * 10;
    angle = 18 * std::sin(turnPhase += turnPace);
  }
  ColoursDrag::step();
}

void obj_col_rpt6_item::pathEnd() {
  depth = boarding ? boarding->depth + 1 : -10;
  level.armHint();
  if (boarding) boarding->board(item, picture());
}

void obj_col_rpt6_item::draw(Canvas& canvas) {
  const Rect body = box();
  const float fits = std::max(body.width(), body.height()) / kBubbleHolds;
  // A misty inside behind the thing: a rocket that flies past reads as passing behind the bubble, not through it.
  const bool grey = col == kGrey;
  if (bubble > 0)
    canvas.circle(body.centre(), kBubbleRadius * fits * bubble, kBubbleMist,
                  (grey ? kMistBehindGrey : kBubbleMistAlpha) * alpha * bubble);
  if (grey) drawOutline(canvas, *this, kGreyRim, kGreyRimWidth, alpha);
  drawSelf(canvas);
  if (bubble <= 0 && pop <= 0) return;
  const Picture& round = sprite("spr_col_rpt6_suit");  // the clear space bubble
  if (bubble > 0) canvas.draw(round, body.centre(), {.scale = both(fits * bubble), .alpha = alpha * bubble});
  if (pop > 0) canvas.draw(round, body.centre(), {.scale = both(fits * (1.5f - pop / 2)), .alpha = alpha * pop});
}

obj_col_rpt6_bubble::obj_col_rpt6_bubble() {
  setPicture(sprite("spr_col_rpt6_suit"));
  scale = both(kEmptyBubbleSize);
  depth = -9;
}

void obj_col_rpt6_bubble::create() {
  place = pos;
  origin = pos = place + kBubbleDriftFrom;
  // The right one sets off first, so that the three come in one after another.
  drift = -(1024 - place.x) / 1024 * 0.3f;
}

void obj_col_rpt6_bubble::step() {
  drift = std::min(drift + kBubbleDrift, 1.f);
  pos = mix(origin, place, ease(Ease::Out, std::clamp(drift, 0.f, 1.f)));
  pos.y += 8 * std::sin(drift * 2 * kPi);
  alpha = leaving ? approach(alpha, 0, 0.1f) : 1;
  if (leaving && alpha == 0) destroy();
}

void obj_col_rpt6_bubble::draw(Canvas& canvas) {
  canvas.circle(pos, kBubbleRadius * kEmptyBubbleSize * 0.9f, kBubbleMist, kBubbleMistAlpha * alpha);
  drawSelf(canvas);
}

void obj_control_col_rpt6::create() {
  ColoursGame::create();
  spokenHints = 3;
  spawn<obj_col_rpt6_back>(roomCentre());
  addFox<obj_col_rpt6_fox>();
  foxSpeak({"colors/rep6_ready", "colors/rep6_rocket"}, {this, &obj_control_col_rpt6::showFirstThings});
  colors = irandom_arr(0, kColoursUsed - 1, kColoursUsed);
  for (int slot = 0; slot < 3; ++slot) spawn<Rocket>(kRocketSlots[slot], *this, colors[slot]);
  col_ind = 2;
  for (const Vec2 slot : kThingSlots) spawn<obj_col_rpt6_bubble>(slot);
}

void obj_control_col_rpt6::showFirstThings() {
  for (auto& bubble : all<obj_col_rpt6_bubble>()) bubble.makeWay();
  snd_itemAppear();
  for (const int entry : irandom_arr(0, 4, 3)) addThing(colors[entry]);
  supply.start(kSupplyPause);
  if (firstRun()) showHand();
  armHint();
}

void obj_control_col_rpt6::addThing(int colour, std::string_view otherThan) {
  std::vector<std::string> words;
  std::ranges::remove_copy(getColorItems_n(getColor(colour)), std::back_inserter(words), otherThan);
  for (const Vec2 slot : kThingSlots) {
    if (any<Thing>([&](const Thing& thing) { return thing.start.x == slot.x; })) continue;
    spawn<Thing>(slot, *this, colour, choose(words));
    return;
  }
}

int obj_control_col_rpt6::comingColour() const {
  if (col_ind + 1 < kColoursUsed) return colors[col_ind + 1];
  std::vector<int> unused = colors;
  for (const auto& rocket : all<Rocket>()) std::erase(unused, rocket.col);
  return choose(unused);
}

void obj_control_col_rpt6::supplyThing() {
  supply.start(kSupplyPause);
  if (count<Thing>() == std::ssize(kThingSlots)) {
    // Three things that no rocket takes would stop the game for good, so one of them makes room.
    const bool stuck = !any<Thing>([](const Thing& thing) { return thing.hit || thing.md || thing.fade.leaving; }) &&
                       !any<Thing>(hasSeat) && !any<Rocket>([](const Rocket& rocket) { return rocket.full(); });
    if (stuck) first<Thing>()->fade.out();
    return;
  }
  snd_itemAppear();
  std::vector<const Rocket*> needy;
  for (const auto& rocket : all<Rocket>()) {
    if (isNeedy(rocket)) needy.push_back(&rocket);
  }
  if (needy.empty()) return addThing(comingColour());
  const Rocket& rocket = *choose(needy);
  std::string used = rocket.item;
  for (const auto& thing : all<Thing>()) {
    if (thing.col == rocket.col) used = thing.item;
  }
  addThing(rocket.col, used);
}

void obj_control_col_rpt6::rocketFilled() {
  ++loop_cnt;
  if (++kill <= kReportedRockets) {
    ums_new_send_event("clrs+rockets", fmt::format("fill_rocket_<{}>", kill), courseMinutes());
  }
  snd("snd_colours_launch");
  if (fox->resting()) fox->rejoice(2);
}

void obj_control_col_rpt6::nextRocket() {
  // With two rockets in the air, the first to leave the sky fills the leftmost free pad.
  const auto free = std::ranges::find_if(kRocketSlots, [](Vec2 slot) {
    return !any<Rocket>([slot](const Rocket& rocket) { return rocket.covers(slot); });
  });
  if (free == kRocketSlots.end()) return;
  const Vec2 at = *free;
  if (++col_ind == kColoursUsed) {
    showNextButton<obj_col_rpt6_next>();
    shuffle(colors);
    col_ind = 0;
    for (const auto& rocket : all<Rocket>()) std::swap(colors[col_ind++], *std::ranges::find(colors, rocket.col));
  }
  spawn<Rocket>(at, *this, colors[col_ind]);
}

void obj_control_col_rpt6::awaitMove() {
  setTouchable<Thing>(true);
  armHint();
}

void obj_control_col_rpt6::showHand() {
  ++help_cnt;
  Thing* thing = first<Thing>(hasSeat);
  if (!thing) return awaitMove();
  showDragHand(*thing, thing->rocket()->pos, handMakesMove(), {this, &obj_control_col_rpt6::awaitMove});
}

}  // namespace brevik
