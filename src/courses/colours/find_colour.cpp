/*
 * Runs turns in which three things of one colour are found in a scene. A tap marks a thing busy
 * and raises kill at once; when its pulse ends the thing becomes sel, and thingFound looks whether
 * the turn is complete. Thus kill closes the turn to further taps and hints, while the count of
 * sel things decides when the fox celebrates. Two timers then fade the things and start the next
 * turn. The colour number picks both the row of kScenes and the instruction, so colors has to be
 * filled before startTurn.
 */
#include "courses/colours/find_colour.hpp"

namespace brevik {
namespace {

using Thing = obj_rpt8_item;

constexpr int kBrown = 7;
constexpr int kWhiteColour = 10;
constexpr int kTurnsToGoal = 6;
// Six turns of three finds: 6 * 3 = 18.
constexpr int kReportedFinds = 18;

struct ColourScene {
  int back;  ///< 1 the farm, 2 the shore, 3 the garden
  std::vector<HiddenThing> things;
};

/// An animal stands on its feet, so it is moved from its spot by `shift`.
constexpr HiddenThing animal(std::string_view name, Vec2 at, Vec2 shift, float size = 1) {
  // The pig, at (324, 426) with a shift of (-54, 70), is placed at (270, 496).
  return {name, at + shift, both(size)};
}

// Only the horizontal scale changes sign, so 0.64 becomes (-0.64, 0.64). The result has grounded
// at its default of true, so aloft goes outside this call, as for the whale.
constexpr HiddenThing mirrored(HiddenThing thing) { return {thing.name, thing.at, thing.scale * Vec2{-1, 1}}; }

/// A thing of the sky, the sea, a tree or a roof, which casts no shadow on the ground.
constexpr HiddenThing aloft(HiddenThing thing) { return {thing.name, thing.at, thing.scale, false}; }

/// The fox stands a little smaller here, so that the things beside it keep clear of it.
constexpr float kFoxSize = 0.82f;
/// A shadow is a little narrower than its thing, and no taller than the picture's own.
constexpr float kShadowWidth = 0.85f;
constexpr float kShadowSink = 4;   ///< how far up from a picture's lower edge its shadow lies
constexpr float kAnimalFeet = 15;  ///< how far below an animal's origin its soles reach

// clang-format off
const std::array<ColourScene, kColourCount> kScenes{{
    {3, {aloft({"apple", {862, 74}}), {"basket", {716, 355}}, mirrored(animal("ladybug", {516, 259}, {0, 60})),
         {"stairs", {910, 316}}, {"strawberry", {334, 386}}, {"watering_can", {486, 462}}}},
    {1, {mirrored(animal("chicken", {566, 371}, {0, 30}, 0.64f)), {"flower", {639, 239}}, {"grain", {745, 449}},
         {"hay", {314, 398}}, {"maize", {869, 294}}, aloft({"sun", {494, 100}})}},
    {2, {{"ball", {372, 406}}, aloft({"boat", {826, 386}}), aloft({"butterfly", {858, 103}}), {"oars", {219, 290}},
         aloft({"plane", {411, 117}}), aloft(mirrored(animal("whale", {575, 288}, {0, 50}, 0.92f)))}},
    {1, {{"cactus", {82, 215}}, {"caterpillar", {504, 376}}, animal("frog", {487, 262}, {0, 30}, 0.66f),
         {"furtree", {692, 213}}, {"grass", {733, 443}}, {"watermelon", {876, 277}}, {"cucumber", {315, 421}}}},
    {3, {{"carrot", {299, 415}}, animal("giraffe", {435, 244}, {0, 124}), {"mushroom", {858, 427}},
         {"pumpkin", {649, 367}}, {"tree", {214, 189}}, aloft({"orange", {818, 144}})}},
    {1, {aloft({"balloons", {886, 195}}), {"gate", {660, 201}}, aloft({"kite", {485, 86}}), {"marshmallow", {500, 350}},
         animal("pig", {324, 426}, {-54, 70}), {"roses", {717, 430}}}},
    {1, {aloft({"chimney", {224, 68}}), aloft({"cloud", {542, 123}}), {"feeder", {626, 462}},
         mirrored(animal("mouse", {672, 308}, {0, 70})), aloft({"padlock", {306, 304}}), {"stone", {286, 445}}}},
    {3, {aloft({"acorns", {876, 100}}), {"barrel", {612, 312}}, mirrored(animal("bear", {786, 402}, {0, 50})),
         {"fence", {256, 263}}, aloft({"hive", {484, 199}}), {"soil", {375, 420}}}},
    {2, {{"chair", {359, 366}}, aloft({"lifebuoy", {870, 370}}), animal("octopus", {571, 391}, {0, 80}),
         aloft({"ship", {712, 253}}), {"star", {252, 470}}, {"umbrella", {226, 236}}}},
    {1, {{"wellingtons", {352, 417}}, aloft({"weathercock", {336, 34}}), aloft({"smoke", {175, 118}}), {"hat", {699, 416}},
         mirrored(animal("crow", {613, 230}, {0, 64}, 0.84f)), {"coal", {878, 283}}}},
    {2, {{"chamomile", {297, 442}}, animal("hare", {476, 378}, {0, 102}), {"lighthouse", {222, 258}},
         aloft({"sailboat", {813, 248}}), aloft({"seagull", {412, 69}}), aloft({"white_cloud", {569, 167}})}},
}};
// clang-format on

}  // namespace

obj_rpt8_item::obj_rpt8_item(obj_control_col_rpt8& of, const HiddenThing& thing, int colour)
    : out_col(colour == kWhiteColour ? Color{146, 146, 146} : kWhite), level(of), grounded(thing.grounded) {
  setPicture(sprite(fmt::format("spr_col_rpt8_{}", thing.name)));
  play("idle");
  scale = thing.scale;
  depth = 1;
}

void obj_rpt8_item::pressed() {
  // The flag is set in the same test, so a second finger on the same thing finds it busy and is
  // not counted.
  if (fade.leaving || std::exchange(busy, true)) return;
  if (mt_enable) random_insp();
  snd_tapCorrect();
  level.countFind();
  pulse.start();
}

void obj_rpt8_item::step() {
  // Several fingers may land before this step runs, so kill can go past the goal; the tests on it
  // use >= for that reason.
  if (pulse.running() && level.kill >= obj_control_col_rpt8::kFindsATurn) setTouchable<Thing>(false);
  if (pulse.step()) {
    // This must be set before thingFound, which counts the things that have it.
    sel = true;
    level.thingFound();
    play("action_1");
  }
  fade.step();
}

// A box 200 wide over a shadow picture 100 wide gives 0.85 * 200 / 100 = 1.7 across, while the
// height is held at 1. For the chicken, with its origin at y 401 and a size of 0.64, the feet come
// to 401 + 15 * 0.64 = 410.6.
void obj_rpt8_item::drawShadow(Canvas& canvas) const {
  const Picture shadow = sprite("spr_col_fox_shadow");
  const Rect bounds = box();
  const float size = kShadowWidth * bounds.width() / shadow.width();
  // An animal's origin is between its feet; a picture rests on its lower edge.
  const float feet = picture().isSkeleton() ? pos.y + kAnimalFeet * std::abs(scale.y) : bounds.bottom - kShadowSink;
  canvas.draw(shadow, {bounds.centre().x, feet}, {.scale = {size, std::min(size, 1.f)}, .alpha = alpha});
}

void obj_rpt8_item::draw(Canvas& canvas) {
  if (grounded) drawShadow(canvas);
  if (sel) drawOutline(canvas, *this, out_col, 3, alpha);
  drawSelf(canvas);
}

void obj_control_col_rpt8::create() {
  ColoursGame::create();
  setSingleTouch(false);
  spokenHints = 3;
  scene = spawn<obj_col_rpt8_back>(roomCentre());
  addFox<obj_col_rpt8_fox>().scale = both(kFoxSize);
  colors = newestColoursFirst();
  // Brown opens the first round, and the colour that was in front takes its place. The list must
  // contain kBrown, because the result of find is used directly.
  std::swap(colors.front(), *std::ranges::find(colors, kBrown));
  startTurn();
}

void obj_control_col_rpt8::roomEnd() {
  ColoursGame::roomEnd();
  // Undoes the change made in create, so that several fingers count only in this room.
  setSingleTouch(true);
}

void obj_control_col_rpt8::startTurn() {
  kill = 0;
  shared().help = false;
  snd_itemAppear();
  scene->setPicture(sprite(fmt::format("spr_col_rpt8_back_{}", kScenes[color()].back)));
  for (const auto& thing : kScenes[color()].things) spawn<Thing>(thing.at, *this, thing, color());
  fox->play("idle");
  stopHint();
  foxSpeak(instruction(), {this, [this] {
                             awaitMove();
                             if (firstRun()) showHand();
                           }});
}

void obj_control_col_rpt8::awaitMove() {
  // The instruction or a hand may end after the last find, and must not make the things touchable
  // again.
  if (kill >= kFindsATurn) return;
  setTouchable<Thing>(true);
  fox->mt_enable = true;
  armHint();
}

void obj_control_col_rpt8::countFind() {
  armHint();
  ++kill;
  // The second find of the fourth turn makes loop_cnt 3 * 3 + 2 = 11 and is reported as item 2 of
  // its colour.
  if (++loop_cnt <= kReportedFinds) {
    reportMove("clrs+find_colors", fmt::format("<{}>_item_<{}>", getColor(color()), kill));
  }
  help_cnt = 0;
}

void obj_control_col_rpt8::thingFound() {
  if (count<Thing>([](const Thing& thing) { return thing.sel; }) < kFindsATurn) return;
  fox->mt_enable = false;
  fox->cheer(randomInt(1, 4) == 1 ? LevelFox::Cheer::Hop : LevelFox::Cheer::Dance);
  snd_foxHappy();
  setTouchable<Thing>(false);
  clearing.start(50_frames);
  // The fade starts at frame 50 and the next turn at frame 60, which leaves the things 10 frames
  // to go.
  pause.start(60_frames);
}

void obj_control_col_rpt8::nextTurn() {
  // The old things must go before the new ones come, or their sel flags would count towards the
  // new turn.
  destroyAll<Thing>();
  fox->mt_enable = true;
  if (++col_ind >= kTurnsToGoal) showNextButton<obj_rpt8_next>();
  // Later rounds are plain shuffles, with no colour fixed in front.
  if (col_ind == kColourCount) {
    shuffle(colors);
    col_ind = 0;
  }
  startTurn();
}

void obj_control_col_rpt8::showHand() {
  if (kill >= kFindsATurn) return;
  ++help_cnt;
  awaitMove();
  hintTimer.start(seconds(shared().help_timer + 1));
  Thing* chosen = nullptr;
  // Each thing not yet tapped is taken with a chance of one in three, and the last one stands if
  // no draw succeeds. With three left the chances are 1/3, 2/9 and 4/9, and the hand has a target
  // as long as one is left.
  for (auto& thing : all<Thing>()) {
    if (thing.busy) continue;
    chosen = &thing;
    if (randomInt(1, 3) == 1) break;
  }
  // An animal's origin is between its feet.
  if (chosen) showTapHand(*chosen, handMakesMove()).pos += chosen->box().centre() - chosen->pos;
}

}  // namespace brevik
