#include "courses/numbers/voyage.hpp"

namespace brevik {
namespace {

constexpr float kGhostSpeed = 10;
constexpr Color kDeepSea = Color::hex(0x1B6FA8);

}  // namespace

void showNumbersTap(Vec2 at) { spawn<obj_tapHand>(at).depth = kNumbersHandDepth; }

void showGhostDrag(Object& ghost, Vec2 to, float lift) {
  auto& hand = spawn<obj_dragHand>(ghost.pos);
  hand.frameSpeed = ghost.frameSpeed = 0;
  hand.depth = -201;
  hand.delobj = ghost;
  hand.follow(Path::line(ghost.pos, to), kGhostSpeed);
  ghost.tint = {128, 128, 128};
  ghost.alpha = 0.5f;
  ghost.depth = -200;
  ghost.glideTo(to - Vec2{0, lift}, kGhostSpeed);
}

obj_num_rep1_curtain::obj_num_rep1_curtain() {
  depth = -200;
  alpha = 0;
}

void obj_num_rep1_curtain::step() {
  if (!on_off) return;
  if (cnt == 0) alpha = approach(alpha, value > 0 ? 1 : 0, std::abs(value));
  if (alpha == 1 && ++cnt >= cnt_val) {
    value = -value;
    cnt = 0;
  }
  if (alpha == 0) destroy();
}

void obj_num_rep1_curtain::draw(Canvas& canvas) { canvas.fill(kDeepSea, alpha); }

obj_num_rep1_curtain& dropCurtain() {
  auto& curtain = spawn<obj_num_rep1_curtain>(roomCentre());
  curtain.on_off = true;
  return curtain;
}

}  // namespace brevik
