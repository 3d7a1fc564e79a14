#include "courses/colours/tap_things.hpp"

namespace brevik {
namespace {

using Item = obj_col_cons1_item;

constexpr std::array<Vec2, 3> kPlaces{{{370, 320}, {532, 180}, {694, 340}}};
/// The middle place lies on the far crest of the meadow, where a thing would stand on the skyline; a boulder there
/// gives it somewhere to stand. Purple's middle thing stands higher still.
constexpr float kPurpleLift = 50;
constexpr float kRockDepth = -1;
/// Things of the sky hang at this height over their place, whichever it is, and cast no shadow.
constexpr float kSkyHeight = 120;
constexpr std::array kLooks{"look_1_1", "look_1_3", "look_3_3", "look_2_3"};
constexpr int kBurstSlots = 16;
constexpr int kReportedTaps = 3;
/// Things of the sky, which cast no shadow on the meadow below.
constexpr std::array<std::string_view, 3> kAloft{"sun", "cloud", "snowflake"};
/// Things that grow from the ground, or make their own way over it, and need no boulder to stand on.
constexpr std::array<std::string_view, 6> kRooted{"firtree", "knapweed", "rose", "chamomile", "tornado", "smoke"};

std::string colourName() { return getColor(shared().current_color); }

}  // namespace

void obj_boom::create() {
  setPicture(sprite("spr_boom_shakalaka"));
  alpha = 0.5f;
  depth = 1;
  play(fmt::format("action_{}", num));
  for (int i = 0; i < kBurstSlots; ++i) setSlotColor(fmt::format("slot_{}", i), col_ret(shared().current_color));
}

obj_col_cons1_item::obj_col_cons1_item(obj_col_cons1_control& of, int item, int order)
    : num(order),
      line(fmt::format("colors/{}_{}", russianViolet(shared().current_color), getColorItems_ns(colourName())[item])),
      level(of) {
  setPicture(getColorItems(colourName())[item]);
  const std::string_view word = kColours.at(shared().current_color).items.at(item).word;
  // In blue's own backdrop the whale swims in the lake, where rings on the water stand in for a shadow.
  const bool afloat = word == "bluewhale" && shared().col_fons == 1;
  grounded = !afloat && std::ranges::find(kAloft, word) == kAloft.end();
  rooted = std::ranges::find(kRooted, word) != kRooted.end();
  scale = both(0.2f);
  depth = -2;
}

void obj_col_cons1_item::create() {
  if (grounded || picture().isSkeleton() || pos.y <= kSkyHeight) return;
  aloft = {0, kSkyHeight - pos.y};
  // It is tapped where it is seen.
  maskBox = picture().bounds().moved(aloft);
}

void obj_col_cons1_item::turnGrey() {
  des = 1;
  colorf = false;
  busy = hide.leaving;
}

void obj_col_cons1_item::leave() {
  busy = true;
  hide.out();
}

void obj_col_cons1_item::pressed() {
  if (any<obj_boom>() || any<Item>([](const Item& item) { return item.busy || item.show || item.colorf; })) return;
  // The burst's film places it over the thing's place; a thing of the sky is seen above that.
  if (shared().Col_lv2_effect == 0) spawn<obj_boom>(roomCentre() + aloft, num);
  snd_tapCorrect();
  put.stop();
  if (!blink.running()) scale = both(1);
  blink.start();
  play("action_1");
  level.itemTapped();
}

void obj_col_cons1_item::step() {
  if (show) {
    scale = both(approach(scale.x, 1, 0.1f));
    show = scale.x < 1;
    if (!show) put.start();
  } else {
    put.step();
  }
  if (colorf) {
    des = approach(des, 0, 0.1f);
    colorf = des > 0;
  }
  if (blink.step()) {
    colorf = des > 0;
    speakLine(line, {&level, &obj_col_cons1_control::itemNamed});
  }
  hide.step();
}

void obj_col_cons1_item::draw(Canvas& canvas) {
  if (grounded) drawThingShadow(canvas, *this);
  drawUnpainted(canvas, *this, shared().current_color, des, aloft);
}

obj_col_cons1_rock::obj_col_cons1_rock(const obj_col_cons1_item& bearing)
    : Scenery(sprite("spr_col_cons1_rock"), kRockDepth), thing(&bearing) {
  scale = bearing.scale;
}

void obj_col_cons1_rock::step() {
  if (!thing) return destroy();
  // It grows as its thing does, but does not wobble as the thing settles.
  scale = both(approach(scale.x, 1, 0.1f));
  alpha = thing->alpha;
}

void obj_col_fox_cons1::animationEnd(std::string_view ended) {
  constexpr std::pair<std::string_view, std::string_view> kChain[] = {
      {"look_1_1", "look_1_2"}, {"look_1_3", "look_3_1"}, {"look_3_1", "look_3_2"},
      {"look_3_3", "look_2_1"}, {"look_2_1", "look_2_2"}, {"look_2_3", "idle"}};
  ColoursFox::animationEnd(ended);
  for (const auto& [from, to] : kChain) {
    if (ended == from) play(to);
  }
  if (ended == "look_2_3") onLookedAtAll();
}

void obj_col_cons1_next::endLevel() {
  for (auto& level : all<obj_col_cons1_control>()) level.leave();
}

void obj_col_cons1_control::create() {
  ColoursGame::create();
  if (shared().col_fons == 1) {
    spawn<obj_background>(roomCentre()).perColour.start(1_frames);
  } else {
    spawn<obj_background_tiled>(roomCentre(), sprite("spr_col_cons1_bg_tile"));
  }
  addFox<obj_col_fox_cons1>().onLookedAtAll = {this, &obj_col_cons1_control::introduced};
  shuffle(itms);
  nextItem();
}

Lines obj_col_cons1_control::instruction() const { return {"colors/objects_" + russianViolet(shared().current_color)}; }

void obj_col_cons1_control::nextItem() {
  snd_itemAppear();
  fox->play(kLooks[cur_itm]);
  if (cur_itm == std::ssize(itms)) {
    if (firstRun()) firstHand.start(20_frames);
    return;
  }
  Vec2 at = kPlaces[cur_itm];
  if (cur_itm == 1 && colourName() == "purple") at.y -= kPurpleLift;
  if (itms[cur_itm] == 0) at.y += 60;
  const auto& item = spawn<Item>(at, *this, itms[cur_itm], cur_itm);
  const bool purpleAnimal = colourName() == "purple" && item.picture().isSkeleton();
  if (cur_itm == 1 && (item.wantsStand() || purpleAnimal)) spawn<obj_col_cons1_rock>(thingFoot(item, at, 1), item);
  ++cur_itm;
  speakLine(item.line, {this, &obj_col_cons1_control::nextItem});
}

void obj_col_cons1_control::introduced() {
  turnGrey();
  armHint();
  // Said now, because the things' own names fill the time before.
  foxSpeak(instruction());
}

void obj_col_cons1_control::turnGrey() {
  for (auto& item : all<Item>()) item.turnGrey();
}

void obj_col_cons1_control::awaitMove() {
  setTouchable<Item>(true);
  armHint();
}

void obj_col_cons1_control::itemTapped() {
  stopHint();
  hush(*fox);
  ++loop_cnt;
  if (++kill <= kReportedTaps) reportMove(colourCategory("tap_"), fmt::format("tap_item_<{}>", kill));
}

void obj_col_cons1_control::itemNamed() {
  armHint();
  if (any<Item>([](const Item& item) { return !item.coloured(); })) return;
  greyAgain.start(40_frames);
  if (std::exchange(insp, false)) fox->praise(LevelFox::Cheer::Either);
  showNextButton<obj_col_cons1_next>();
}

void obj_col_cons1_control::showHand() {
  ++help_cnt;
  auto* grey = first<Item>([](const Item& item) { return !item.coloured(); });
  if (!grey) return awaitMove();
  auto& hand = showTapHand(*grey, handMakesMove());
  if (grey->picture().isSkeleton()) hand.pos.y -= 60;
  hand.pos += grey->aloft;
  setTouchable<Item>(true);
}

void obj_col_cons1_control::leave() {
  snd_itemDisappear();
  for (auto& item : all<Item>()) item.leave();
  levelEnd.start(30_frames);
}

}  // namespace brevik
