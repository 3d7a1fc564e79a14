#include "courses/colours/flower.hpp"

#include <cmath>

namespace brevik {
namespace {

using Petal = obj_col_rpt5_petal;

struct PetalSlot {
  Vec2 offset;
  float angle;
};

constexpr int kPetals = 5;
constexpr int kColoursUsed = 7;
constexpr int kReportedFlowers = 4;
constexpr Vec2 kCentre{640, 256};
constexpr std::array<PetalSlot, kPetals> kSlots{
    {{{0, -90}, 0}, {{82, -28}, -67.07f}, {{53, 71}, -139.67f}, {{-50, 71}, 146.78f}, {{-82, -30}, 68.61f}}};
constexpr std::array<Vec2, 8> kScatterSpots{
    {{424, 93}, {465, 441}, {822, 81}, {419, 295}, {832, 432}, {923, 199}, {279, 213}, {945, 337}}};
constexpr float kReach = 164;
constexpr float kPetalSpeed = 20;
constexpr Frames kSpinTime = 120_frames;
constexpr float kDriftPace = 0.07f;  ///< radians a frame
constexpr float kDriftBob = 1.5f;
constexpr float kDriftSway = 6;  ///< degrees either way
/// A loose petal casts a soft shadow of its own shape on what it lies on, which also gives a white petal its edge
/// against the pale sky.
constexpr Color kShadowInk{58, 74, 58};
constexpr float kShadowAlpha = 0.18f;
constexpr Vec2 kShadowOffset{4, 7};
/// A wrong petal that the whirl blows away tumbles as it goes, faster as it gathers speed, and melts into the air
/// while it still hangs near its place, so that it never sweeps across the fox or out of the picture.
constexpr float kTumble = 5;           ///< degrees a frame, at the start
constexpr float kMeltAway = 1.f / 30;  ///< opacity a frame
/// In front of the loose petals and behind a held one, so that a petal that waits near the fox, or that the wind
/// carries off past it, goes behind its head when it jumps for joy instead of sitting on it.
constexpr float kFoxDepth = -3;

bool stillWanted(const Petal& petal) { return petal.valid && !petal.placed; }

}  // namespace

obj_col_rpt5_flower::obj_col_rpt5_flower(obj_control_col_rpt5& of, int colour)
    : col(colour), col_val(kColours[colour].display), level(of) {
  setPicture(sprite("spr_col_rpt5_centre_0"));
  tint = col_val;
  fade.in();
}

void obj_col_rpt5_flower::create() {
  particles = spawn<ParticleSystem>();
  particles->depth = 100;
  smallPetal = particleType({.picture = sprite("spr_col_rpt5_petal_0"),
                             .size = {0.15f},
                             .speed = {5},
                             .direction = {0, 359, 2},
                             .orientation = {60, 90},
                             .turnsWithMotion = true,
                             .life = {60},
                             .colors = {col_val}});
}

void obj_col_rpt5_flower::startSpin() {
  spin = true;
  snd_fplay("colors/rep5_wind");
  script_schedule([] { foxLol(); }, 40_frames);
  for (auto& petal : all<Petal>()) {
    if (!petal.valid) petal.flyAway();
  }
  level.flowerSpins();
}

void obj_col_rpt5_flower::step() {
  if (spin) {
    spin_spd = std::min(9.f, spin_spd * 1.1f);
    angle += spin_spd;
  }
  if (spin && level.clearing.left() >= kSpinTime / 2) {
    particles->burst(smallPetal, pos, 3);
    if (!mixer().isPlaying(whirr)) whirr = snd("sfx_col_rep9");
  }
  fade.step();
}

void obj_col_rpt5_flower::draw(Canvas& canvas) {
  if (!spin) canvas.draw(sprite("spr_col_rpt5_flower_frame"), pos, {.alpha = alpha});
  drawSelf(canvas);
  // The disc turns with the petals, but the face stays upright, so that it still reads as a face while it whirls.
  canvas.draw(sprite("spr_col_rpt5_centre_1"), pos, {.alpha = alpha});
}

obj_col_rpt5_petal::obj_col_rpt5_petal(obj_control_col_rpt5& of, int colour, int itsSlot, bool belongs)
    : ColoursDrag(of), col(colour), valid(belongs), level(of), slot(itsSlot) {
  setPicture(sprite("spr_col_rpt5_petal_0"));
  tint = kColours[colour].display;
  angle = kSlots[slot].angle;
  depth = -2;
}

Vec2 obj_col_rpt5_petal::target() const { return kCentre + kSlots[slot].offset; }

void obj_col_rpt5_petal::dropped() {
  hit = valid && distance(pos, kCentre) < kReach;
  if (!hit) return turnDown(kPetalSpeed);
  snd_dragSucc();
  random_insp();
  level.countPetal();
  glideTo(target(), kPetalSpeed);
}

void obj_col_rpt5_petal::flyAway() {
  away = true;
  md = false;
  follow(Path({{pos, 0.004f}, {pos + polar(768, directionTo(kCentre, pos)), 1.4f}}), 42);
}

void obj_col_rpt5_petal::step() {
  ++drift;
  if (away) angle += kTumble * (1 + 2 * pathPosition());
  bounce.spring(*this);
  ColoursDrag::step();
  if (away) alpha = std::min(alpha, melt = std::max(0.f, melt - kMeltAway));
}

void obj_col_rpt5_petal::endStep() {
  if (!placed || !level.flower || !level.flower->spin) return;
  angle = level.flower->angle + kSlots[slot].angle;
  pos = kCentre + polar(kSlots[slot].offset.length(), angle + 90);
}

void obj_col_rpt5_petal::pathEnd() {
  if (away) return destroy();
  level.armHint();
  depth = hit ? 2 : -2;
  if (!hit) return;
  placed = bounce.pulse = true;
  level.petalPlaced(slot + 1);
}

void obj_col_rpt5_petal::draw(Canvas& canvas) {
  // A loose petal, caught on the leaves or lying on the lawn where the wind left it, trembles in the breeze, each in
  // its own time. Only the drawing moves: where it can be grabbed stays put.
  Vec2 at = pos;
  Look how = look();
  if (!md && !moving() && !placed && pos == start) {
    const float phase = float(drift) * kDriftPace + start.x;
    at.y += kDriftBob * std::sin(phase * 0.7f);
    how.angle += kDriftSway * std::sin(phase);
  }
  if (!placed) {
    canvas.draw(picture(), at + kShadowOffset,
                {.scale = scale, .angle = how.angle, .tint = kShadowInk, .alpha = alpha * kShadowAlpha});
  }
  drawSelf(canvas, at, how);
  canvas.draw(sprite("spr_col_rpt5_petal_1"), at, {.scale = scale, .angle = how.angle, .alpha = alpha});
}

petal_bg::petal_bg(int number) : Scenery(sprite("spr_petal"), 20) { play(fmt::format("action_{}", number)); }

void obj_col_rpt5_fox::animationEnd(std::string_view ended) {
  if (isOneOf(ended, "happy_1_2", "happy_2_2") && ++an_cnt < 2) return;
  an_cnt = 0;
  ColoursFox::animationEnd(ended);
}

void obj_control_col_rpt5::create() {
  ColoursGame::create();
  spokenHints = 3;
  spawn<obj_col_rpt5_back>(roomCentre());
  addFox<obj_col_rpt5_fox>().depth = kFoxDepth;
  foxSpeak(instruction());
  colors = irandom_arr(0, kColoursUsed - 1, kColoursUsed);
  startFlower();
}

void obj_control_col_rpt5::startFlower() {
  snd_itemAppear();
  const int colour = colors[col_ind];
  flower = spawn<obj_col_rpt5_flower>(kCentre, *this, colour);
  auto spots = kScatterSpots;
  shuffle(spots);
  auto spot = spots.begin();
  for (int slot = 0; slot < kPetals; ++slot) spawn<Petal>(*spot++, *this, colour, slot, true);
  for (const int other : irandom_arr_inc(0, kColourCount - 1, 4, colour)) {
    if (other != colour) spawn<Petal>(*spot++, *this, other, randomInt(0, kPetals - 1), false);
  }
  armHint();
  if (firstRun()) showHand();
}

bool obj_control_col_rpt5::wantsHint() const { return any<Petal>(stillWanted); }

void obj_control_col_rpt5::awaitMove() {
  setTouchable<Petal>(true);
  armHint();
}

void obj_control_col_rpt5::countPetal() {
  ++kill;
  if (++loop_cnt <= kPetals) {
    reportMove(fmt::format("clrs+flowers_match_<{}>", getColor(flower->col)), fmt::format("petal_<{}>", kill));
  }
  help_cnt = 0;
}

void obj_control_col_rpt5::petalPlaced(int effectNumber) {
  const bool complete = !any<Petal>(stillWanted);
  spawn<petal_bg>(kCentre, complete ? 0 : effectNumber);
  if (!complete) return;
  setTouchable<Petal>(false);
  speakLine("colors/col_" + getColor_s(flower->col), {flower.get(), &obj_col_rpt5_flower::startSpin}, 15_frames);
}

void obj_control_col_rpt5::flowerSpins() {
  clearing.start(kSpinTime);
  const long secondsAPetal = std::lround(float(std::exchange(timer, 0)) / kFramesPerSecond / kPetals);
  if (++completed <= kReportedFlowers) {
    ums_new_send_event("clrs+flowers", fmt::format("avg_time_flower_<{}>", completed), int(secondsAPetal));
  }
}

void obj_control_col_rpt5::nextFlower() {
  if (flower) {
    fadeAway<obj_col_rpt5_flower, Petal>();
    snd_itemDisappear();
    return clearing.start(30_frames);
  }
  kill = 0;
  if (!goalReached()) fox->praise();
  showNextButton<obj_col_rpt5_next>();
  if (++col_ind == kColoursUsed) {
    shuffle(colors);
    col_ind = 0;
  }
  startFlower();
}

void obj_control_col_rpt5::showHand() {
  ++help_cnt;
  Petal* last = nullptr;
  for (auto& petal : all<Petal>()) {
    if (petal.valid && !petal.hit) last = &petal;
  }
  if (!last) return awaitMove();
  showDragHand(*last, last->target(), handMakesMove(), {this, &obj_control_col_rpt5::awaitMove});
}

}  // namespace brevik
