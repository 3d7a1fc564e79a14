#include "courses/colours/backpack.hpp"

#include <cmath>
#include <numbers>

#include "course/profiles.hpp"
#include "courses/colours/quiz.hpp"

namespace brevik {
namespace {

struct Placed {
  std::string_view name;
  Vec2 at;
};
constexpr int kThings = 5;
// clang-format off
constexpr Placed kSets[][kThings]{
    {{"binoculars", {316, 106}}, {"magnifier", {326, 424}}, {"umbrella", {407, 248}}, {"gadget", {751, 266}}, {"map", {756, 416}}},
    {{"trousers", {310, 430}}, {"slippers", {502, 433}}, {"hat", {744, 266}}, {"water", {819, 395}}, {"glasses", {960, 215}}},
    {{"jacket", {168, 198}}, {"apple", {359, 335}}, {"shoes", {709, 418}}, {"socks", {398, 438}}, {"camera", {331, 108}}}};
// clang-format on
// The sky things hang by their straps from the branch above them, the jacket from a peg in the trunk; the rest stand
// or lie on the grass, the stump or the rock. The open umbrella rests tipped over on its handle and the rim of its
// canopy, and the magnifier lies flat, each on its own shadow, so that neither seems to float; the child lifts them
// upright.
struct Resting {
  std::string_view name;
  obj_way2_item::Rest rest;
  float angle = 0;     ///< as it lies, anticlockwise
  float shadowAt = 0;  ///< below its middle, where it touches the grass; 0 for the foot of its picture
};
constexpr Resting kRests[]{{"binoculars", obj_way2_item::Rest::Cord},
                           {"camera", obj_way2_item::Rest::Cord},
                           {"jacket", obj_way2_item::Rest::Peg},
                           {"umbrella", obj_way2_item::Rest::Ground, -52, 34},
                           {"magnifier", obj_way2_item::Rest::Ground, 20, 40}};
constexpr float kBranchY = 40;     ///< inside the branch, over the hanging things
constexpr float kStrapAbove = 50;  ///< from a hanging thing's middle to the top of its strap
constexpr Vec2 kPegBelowCollar{0, -48};
constexpr Color kBranchWood{183, 141, 100};
constexpr Color kPegWood{138, 90, 54};
constexpr float kGroundShadow = 0.55f;
// On the fox's back, over its left shoulder, and the hop from the ground up to it.
constexpr Vec2 kOnBack{-78, -170};
constexpr float kOnBackScale = 1.45f;
constexpr float kOnGroundScale = 1.65f;  ///< the small picture drawn as large as the backpack standing in the camp
constexpr int kSwingFrames = 14;
constexpr float kSwingHeight = 90;
constexpr std::array kPraise{"colors/way2_find", "colors/way2_yes", "colors/way2_take", "colors/way2_need"};
constexpr Vec2 kOpening{547, 256};
constexpr float kReach = 140;
constexpr float kThingSpeed = 20;
constexpr const char* kLessonKey = "next_tutor";
// The lesson's veil leaves a soft pool of light on the fox, like a stage light following it, so the dark reads as
// "look here" and not as night falling.
constexpr Vec2 kSpotOnFox{0, -120};
constexpr float kSpotLit = 170;      ///< fully bright within this
constexpr float kSpotEdge = 250;     ///< fully veiled beyond this
constexpr float kSpotBeyond = 4000;  ///< past every corner of the widest view
constexpr float kVeil = 0.6f;
constexpr int kSpotSides = 48;

void drawVeilWithSpot(Canvas& canvas, Vec2 centre) {
  Mesh veil;
  const auto at = [&](float radius, int side) {
    const float turn = 2 * std::numbers::pi_v<float> * float(side) / kSpotSides;
    return centre + Vec2{std::cos(turn), std::sin(turn)} * radius;
  };
  const auto ring = [&](float inner, float innerAlpha, float outer) {
    for (int side = 0; side < kSpotSides; ++side) {
      const Vertex a = Vertex::of(at(inner, side), kBlack, innerAlpha),
                   b = Vertex::of(at(inner, side + 1), kBlack, innerAlpha);
      const Vertex c = Vertex::of(at(outer, side), kBlack, kVeil), d = Vertex::of(at(outer, side + 1), kBlack, kVeil);
      veil.vertices.insert(veil.vertices.end(), {a, b, c, b, d, c});
    }
  };
  ring(kSpotLit, 0, kSpotEdge);
  ring(kSpotEdge, kVeil, kSpotBeyond);
  canvas.draw(veil);
}

}  // namespace

void obj_way2_backpack::show(std::string_view name, float speed) {
  play(name);
  frameSpeed = speed;
}

obj_way2_item::obj_way2_item(obj_way_control_2& of, std::string_view name)
    : HandedThing(sprite(fmt::format("spr_way2_{}", name))), level(of), rest(Rest::Ground) {
  for (const Resting& resting : kRests) {
    if (resting.name != name) continue;
    rest = resting.rest;
    angle = lyingAngle = resting.angle;
    shadowAt = resting.shadowAt;
  }
}

void obj_way2_item::draw(Canvas& canvas) {
  const bool atHome = !md && !moving() && !hide && pos == start;
  switch (rest) {
    case Rest::Cord:
    case Rest::Peg:
      break;
    case Rest::Ground:
      if (atHome) {
        const Vec2 foot = shadowAt > 0 ? pos + Vec2{0, shadowAt} : thingFoot(*this, pos, kGroundShadow);
        canvas.draw(sprite("spr_col_fox_shadow"), foot, {.scale = both(kGroundShadow), .alpha = alpha * 0.8f});
      }
      break;
  }
  drawSelf(canvas);
  // The twig or peg goes in front of the strap or collar, so that the thing plainly hangs from it.
  if (rest == Rest::Cord) {
    const Vec2 knot = start - Vec2{0, kStrapAbove};
    canvas.line({knot.x - 16, kBranchY}, knot, 11, kBranchWood, alpha);
    canvas.circle(knot, 5.5f, kBranchWood, alpha);
  } else if (rest == Rest::Peg) {
    canvas.circle(start + kPegBelowCollar, 9, kPegWood, alpha);
    canvas.circle(start + kPegBelowCollar + Vec2{-2, -2}, 4, kBranchWood, alpha);
  }
}

bool obj_way2_item::busy() const {
  return any<obj_way2_item>([](const obj_way2_item& thing) { return thing.md || thing.moving(); });
}

void obj_way2_item::pressed() {
  if (hit || busy()) return;
  snd(kPickUpSound);
  level.thingTaken();
  depth = -10;
  angle = 0;
  obj_drag::pressed();
}

void obj_way2_item::endStep() {
  if (!hide) fadeIn(*this, 0.1f);
}

void obj_way2_item::handedOver() {
  hit = distance(pos, kOpening) <= kReach;
  if (hit) level.thingPacked();
  glideTo(hit ? kOpening : start, kThingSpeed);
}

void obj_way2_item::arrived() {
  level.hintTimer.start(seconds(7));
  if (hit) return level.thingArrived();
  angle = lyingAngle;
}

void obj_way2_fox::teachNextButton(obj_way2_backpack& bag) {
  bagFrom = bag.pos;
  bagSwing = 0;
  bag.visible = false;
  ntut = true;
  play("run_1");
  glideTo({810, pos.y - 60}, 12);
  steps = snd("gc_fox_steps", {.loop = true});
}

void obj_way2_fox::pathEnd() {
  mixer().stop(steps);
  play("run_2");
}

void obj_way2_fox::animationEnd(std::string_view ended) {
  ColoursFox::animationEnd(ended);
  if (ended == "finger_1") play("finger_2");
  if (ended != "run_2") return;
  point();
  setTouchable<obj_way2_next>(true);
}

void obj_way2_fox::point() {
  play("finger_1");
  speakLine("colors/way2_tutor_next", {this, [this] { again.start(seconds(7)); }});
}

void obj_way2_fox::draw(Canvas& canvas) {
  if (!ntut) return ColoursFox::draw(canvas);
  drawVeilWithSpot(canvas, pos + kSpotOnFox);
  if (bagSwing >= 0) {
    // It swings up from the ground in an arc, then rides on the fox's back wherever it runs.
    const float t = std::min(1.f, float(bagSwing++) / kSwingFrames);
    const float eased = t * t * (3 - 2 * t);
    Vec2 at = bagFrom + (pos + kOnBack - bagFrom) * eased;
    at.y -= kSwingHeight * 4 * t * (1 - t);
    canvas.draw(sprite("spr_way2_backpack_1"), at, {.scale = both(mix(kOnGroundScale, kOnBackScale, eased))});
  }
  drawSelf(canvas);
}

void obj_way_control_2::create() {
  ColoursGame::create();
  helpedWith = false;
  spokenHints = 3;
  spawn<obj_background>(roomCentre(), sprite("spr_way2_background"));
  spawn<obj_way2_fire>({247, 320});
  backpack = spawn<obj_way2_backpack>({544, 284});
  cha = addFox<obj_way2_fox>();
  snd("sfx_way1_birds", {.loop = true});
  layOut();
  foxSpeak(instruction(), {this, [this] { beforeAsking.start(seconds(2)); }});
}

void obj_way_control_2::askForHelp() {
  if (begun) return;
  // The first hint would otherwise fall due in the middle of the question.
  stopHint();
  foxSpeak({"colors/col2_help"}, {this, &obj_way_control_2::armHint});
}

void obj_way_control_2::layOut() {
  set = pickOther(std::size(kSets), set);
  for (const auto& [name, at] : kSets[set]) spawn<obj_way2_item>(at, *this, name);
  armHint();
  snd_itemAppear();
}

void obj_way_control_2::thingTaken() {
  stopHint();
  begun = true;
}

void obj_way_control_2::thingPacked() {
  if (kill > 0) lastPraise = pickOther(kPraise.size(), lastPraise);
  foxSpeak({kill > 0 ? kPraise[lastPraise] : "colors/way2_good"}, {this, &obj_way_control_2::armHint});
  ++loop_cnt;
  if (++kill <= kThings) reportMove("clrs+backpack", fmt::format("take_item_<{}>", kill));
  if (kill == kThings && getLevelProgress_v(Course::Colours) == shared().cur_game) cha->help_speak = false;
}

void obj_way_control_2::thingArrived() {
  backpack->swallow();
  if (any<obj_way2_item>([](const obj_way2_item& thing) { return !thing.hide; })) return;
  stopHint();
  backpack->close();
  destroyAll<VoiceQueue>();
  const bool hops = coinFlip();
  cha->cheer(hops ? LevelFox::Cheer::Hop : LevelFox::Cheer::Dance);
  snd_foxHappy();
  speakLine(hops ? "common/insp_laugh" : "common/insp2");
  profile().number(kLessonKey) == 1 ? beforeNextSet.start(80_frames) : beforeLesson.start(60_frames);
}

void obj_way_control_2::nextSet() {
  showNextButton<obj_way2_next>();
  backpack->open();
  layOut();
  for (auto& thing : all<obj_way2_item>()) thing.alpha = 0;
}

void obj_way_control_2::startLesson() {
  profile().set(kLessonKey, 1);
  saveProfile();
  showNextButton<obj_way2_next>();
  setTouchable<obj_way2_next>(false);
  // The end of a speech would take the fox out of its run, and the button would never wake.
  destroyAll<VoiceQueue>();
  cha->teachNextButton(*backpack);
}

void obj_way_control_2::hintDue() {
  ++help_cnt;
  ColoursGame::hintDue();
}

void obj_way_control_2::showHand() {
  armHint();
  if (auto* thing = thingToHintAt()) {
    showDragHand(*thing, backpack->pos, handMakesMove(), {this, &obj_way_control_2::armHint});
  }
}

}  // namespace brevik
