#include "courses/colours/socks.hpp"

namespace brevik {
namespace {

using Sock = obj_col_rpt3_sock;

constexpr std::array<Vec2, 9> kSpots{
    {{338, 123}, {472, 107}, {614, 112}, {742, 110}, {458, 252}, {547, 394}, {703, 393}, {366, 392}, {637, 257}}};
constexpr float kPairSize = 1.3f;
constexpr float kBeside = 65;
constexpr Vec2 kPairPlace{497, 266};
constexpr Vec2 kBelowFingertip{0, 30};
constexpr Color kRimAroundWhite{187, 187, 187};
constexpr int kReportedPairs = 3;
/// The pair shrinks on its way, to the size of the socks on the fox's feet.
constexpr float kArrivingSize = 0.4f;
/// The worn socks are drawn to fit the legs; pulled on, each comes a little loose and snugs onto its foot.
constexpr float kPulledOnSize = 1.3f;
constexpr int kPullOnFrames = 10;
/// The worn sock is drawn in its leg's own space, its picture's middle here: over the foot and up to the body. The
/// flying pair lands on it.
constexpr Vec2 kSockMiddle{6, 17};
constexpr std::array<std::string_view, 2> kLegs{"fox.leg_back", "fox.leg_front"};
/// A sock lies flat on the rug, so its shadow is its own shape, a little down and to the right; lifted on its way
/// to the middle, it casts it further.
constexpr Color kShadowInk{58, 74, 58};
constexpr float kShadowAlpha = 0.16f;
constexpr Vec2 kShadowOnRug{4, 8};
constexpr Vec2 kShadowLifted{10, 22};
/// A new sock drops onto the rug: it comes in a little small and settles with a bounce.
constexpr float kDroppedSize = 0.7f;
/// From the pair's leaving the middle until the next socks drop in behind it.
constexpr Frames kNextSocksAfter = 14_frames;
/// The flying pair passes in front of the socks that drop in behind it.
constexpr float kPairDepth = -2;

float settle(float p) {
  constexpr float kBack = 1.7f;
  const float q = p - 1;
  return 1 + q * q * ((kBack + 1) * q + kBack);
}

std::vector<Sock*> socksThatAre(const bool Sock::*flag) {
  std::vector<Sock*> socks;
  for (auto& sock : all<Sock>()) {
    if (sock.*flag) socks.push_back(&sock);
  }
  return socks;
}

}  // namespace

obj_col_rpt3_sock::obj_col_rpt3_sock(obj_control_col_rpt3& of, int colour, bool ofTheTask)
    : col_ind(colour), valid(ofTheTask), level(of) {
  setPicture(sprite("spr_col_rpt3_sock"));
  tint = kColours[colour].display;
  depth = -1;
  fade.in();
  scale = both(kDroppedSize);
  drop.start();
}

void obj_col_rpt3_sock::pressed() {
  if (std::exchange(level.busy, true)) return;
  if (drop.running()) {
    drop.stop();
    scale = both(1);
  }
  level.armHint();
  pulse.start();
  snd_tapCorrect();
}

void obj_col_rpt3_sock::join(float tar_dx) {
  const Vec2 target = roomCentre() + Vec2{tar_dx, 0};
  glideTo(target, distance(pos, target) / 20);
}

void obj_col_rpt3_sock::step() {
  fade.step();
  if (drop.running()) {
    drop.step();
    scale = both(mix(kDroppedSize, 1, settle(drop.value())));
  }
  if (moving()) scale = both(mix(1, kPairSize, pathPosition()));
  if (shake.running()) {
    if (shake.step()) level.busy = false;
    angle = 10 * std::sin(4 * kPi * shake.value());
  }
  if (!pulse.step()) return;
  sel = true;
  level.testPair();
}

void obj_col_rpt3_sock::pathEnd() {
  scale = both(kPairSize);
  level.sockArrived();
}

void obj_col_rpt3_sock::draw(Canvas& canvas) {
  const float lift = std::clamp((scale.x - 1) / (kPairSize - 1), 0.f, 1.f);
  canvas.draw(sprite("spr_col_rpt3_sock"), pos + mix(kShadowOnRug, kShadowLifted, lift),
              {.scale = scale, .angle = angle, .tint = kShadowInk, .alpha = alpha * kShadowAlpha});
  if (sel) drawOutline(canvas, *this, tint == kWhite ? kRimAroundWhite : kWhite, 5);
  drawSelf(canvas);
  canvas.draw(sprite("spr_col_rpt3_sock_p"), pos, {.scale = scale, .angle = angle, .alpha = alpha});
}

obj_col_rpt3_msocks::obj_col_rpt3_msocks(Ref<obj_col_rpt3_fox> to, Color color, Callback arrived)
    : Scenery(sprite("spr_col_rpt3_socks_m"), kPairDepth), fox(std::move(to)), onArrival(std::move(arrived)) {
  scale = both(kPairSize);
  tint = color;
}

void obj_col_rpt3_msocks::step() { scale = both(mix(kPairSize, kArrivingSize, pathPosition())); }

Vec2 obj_col_rpt3_msocks::shownAt() const {
  if (!fox || !moving()) return pos;
  // Its way runs past the fox and out of sight, so it is drawn on a way of the same length in time that ends on
  // the fox's feet.
  return mix(start, fox->feet(), pathPosition());
}

void obj_col_rpt3_msocks::draw(Canvas& canvas) { drawSelf(canvas, shownAt(), look()); }

void obj_col_rpt3_msocks::pathEnd() {
  if (fox) {
    fox->socks = tint;
    fox->sockFrames = 0;
  }
  destroy();
  onArrival();
}

Vec2 obj_col_rpt3_fox::feet() const { return mix(bone(kLegs[0]) * kSockMiddle, bone(kLegs[1]) * kSockMiddle, 0.5f); }

void obj_col_rpt3_fox::draw(Canvas& canvas) {
  ColoursFox::draw(canvas);
  if (!socks) return;
  const float size = mix(kPulledOnSize, 1, std::min(1.f, float(sockFrames++) / kPullOnFrames));
  const Affine onLeg = Affine::of(kSockMiddle, both(size));
  for (const std::string_view leg : kLegs) {
    const Affine place = bone(leg) * onLeg;
    canvas.drawPlaced(worn, place, *socks, alpha);
    canvas.drawPlaced(wornTrim, place, kWhite, alpha);
  }
}

obj_col_rpt3_hand::obj_col_rpt3_hand(mtObj& one, mtObj& other, bool makesMove, Callback onDone)
    : secondPoint(other.pos + kBelowFingertip), cb(std::move(onDone)) {
  if (!makesMove) return;
  tar1 = one;
  tar2 = other;
}

void obj_col_rpt3_hand::create() {
  setPicture(loadSprite("help_hand", "col_learn/hand.json"));
  play("tap_1");
  pos += kBelowFingertip;
  depth = -200;
  shared().help = true;
}

void obj_col_rpt3_hand::animationEnd(std::string_view) {
  const Ref<mtObj> sock = sta ? tar2 : tar1;
  sock ? sock->pressed() : snd_tapCorrect();
  if (std::exchange(sta, true)) {
    cb();
    return destroy();
  }
  glideTo(secondPoint, 30);
  frameSpeed = 0;
  alpha = 0.4f;
}

void obj_col_rpt3_hand::pathEnd() {
  alpha = 1;
  frameSpeed = 1;
}

void obj_control_col_rpt3::create() {
  ColoursGame::create();
  if (shared().colors_learned == 0) shared().colors_learned = 3;
  spawn<obj_col_rpt3_back>(roomCentre());
  wearer = addFox<obj_col_rpt3_fox>();
  foxSpeak(instruction(), {this, &obj_control_col_rpt3::firstRequestSaid});
  layOutSocks();
  startTask();
}

void obj_control_col_rpt3::firstRequestSaid() { firstRun() ? showHand() : awaitMove(); }

void obj_control_col_rpt3::awaitMove() {
  if (matched) return;
  setTouchable<Sock>(true);
  armHint();
}

void obj_control_col_rpt3::layOutSocks() {
  snd_itemAppear();
  auto colours = pass.withTwoOthers();
  colours.push_back(pass.colour());
  auto spots = kSpots;
  shuffle(spots);
  for (size_t i = 0; i < colours.size(); ++i) spawn<Sock>(spots[i], *this, colours[i], colours[i] == pass.colour());
  // Socks laid out while the last pair is on its way wait there until the fox has laughed.
  setTouchable<Sock>(!matched);
}

void obj_control_col_rpt3::startTask() {
  matched = busy = false;
  awaitMove();
}

void obj_control_col_rpt3::testPair() {
  const auto chosen = socksThatAre(&Sock::sel);
  if (chosen.size() < 2) {
    busy = false;
  } else if (chosen[0]->valid && chosen[1]->valid) {
    match(*chosen[0], *chosen[1]);
  } else {
    random_mistake();
    for (Sock* sock : chosen) {
      sock->sel = false;
      sock->shake.start();
    }
  }
}

void obj_control_col_rpt3::match(obj_col_rpt3_sock& one, obj_col_rpt3_sock& other) {
  matched = true;
  stopHint();
  for (auto& sock : all<Sock>()) {
    if (!sock.sel) sock.fade.out();
  }
  ++loop_cnt;
  if (++kill <= kReportedPairs) reportMove("clrs+socks", fmt::format("match_couple_<{}>", kill));
  help_cnt = 0;
  const float side = one.pos.x < other.pos.x ? -kBeside : kBeside;
  one.join(side);
  other.join(-side);
}

void obj_control_col_rpt3::sockArrived() {
  if (pairDue.running()) return;
  random_insp();
  pairDue.start(26_frames);
}

void obj_control_col_rpt3::sendPair() {
  destroyAll<Sock>();
  speakLine("colors/rep2_top");
  spawn<obj_col_rpt3_msocks>(kPairPlace, wearer, kColours[pass.colour()].display,
                             Callback{this, &obj_control_col_rpt3::pairArrived})
      .glideTo(fox->pos + Vec2{-160, 60}, 10);
  // The next socks drop onto the rug as the pair clears it, so the rug is never left bare.
  passEnded = pass.advance();
  nextSocksDue.start(kNextSocksAfter);
}

void obj_control_col_rpt3::pairArrived() {
  hush(*fox);
  foxLol({this, &obj_control_col_rpt3::nextTask});
}

void obj_control_col_rpt3::nextTask() {
  if (std::exchange(passEnded, false) && !goalReached()) {
    showNextButton<obj_col_rpt3_next>();
    fox->praise();
  }
  startTask();
}

void obj_control_col_rpt3::showHand() {
  if (matched) return;
  ++help_cnt;
  awaitMove();
  for (auto& sock : all<Sock>()) sock.sel = false;
  const auto pair = socksThatAre(&Sock::valid);
  if (pair.size() != 2) return;
  spawn<obj_col_rpt3_hand>(pair[0]->pos, *pair[0], *pair[1], handMakesMove(),
                           Callback{this, &obj_control_col_rpt3::awaitMove});
}

}  // namespace brevik
