/*
 * Gives the number games their help hands and the curtain that hides a change of scene. A curtain
 * does nothing until on_off is set; from then on step() moves its alpha and counts the frames by
 * which draw() lifts the bubbles, and it destroys itself once open.
 */
#include "courses/numbers/voyage.hpp"

#include <cmath>

namespace brevik {
namespace {

constexpr float kGhostSpeed = 10;
constexpr Color kDeepSea = Color::hex(0x1B6FA8);
constexpr Color kSunlitSea = Color::hex(0x4FB3E8);

struct Bubble {
  float across;  ///< of the view's width
  float height;  ///< of the view's height, at the start
  float radius;
};
constexpr Bubble kBubbles[] = {{0.08f, 0.9f, 14},  {0.17f, 0.55f, 8}, {0.29f, 0.8f, 20},  {0.41f, 0.35f, 10},
                               {0.52f, 0.95f, 16}, {0.63f, 0.6f, 9},  {0.74f, 0.25f, 13}, {0.83f, 0.75f, 22},
                               {0.93f, 0.45f, 11}, {0.35f, 0.15f, 7}, {0.69f, 0.05f, 8}};
constexpr float kBubbleRise = 0.012f;  ///< of the view's height a frame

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
  // Up is towards smaller y: with `to` at (80, 200) and a lift of 20, the ghost ends at (80, 180).
  ghost.glideTo(to - Vec2{0, lift}, kGhostSpeed);
}

obj_num_rep1_curtain::obj_num_rep1_curtain() {
  depth = -200;
  alpha = 0;
}

void obj_num_rep1_curtain::step() {
  if (!on_off) return;
  ++risen;
  // While cnt is above 0 the alpha rests. With the defaults it reaches 1 on step 10, which is also
  // the first held frame; step 24 turns the direction round, and about step 34 it is back at 0.
  if (cnt == 0) alpha = approach(alpha, value > 0 ? 1 : 0, std::abs(value));
  if (alpha == 1 && ++cnt >= cnt_val) {
    value = -value;
    cnt = 0;
  }
  if (alpha == 0) destroy();
}

// The game dives under the sea between scenes: sunlit water above, and bubbles rising, so the cover never reads as a
// blank screen.
void obj_num_rep1_curtain::draw(Canvas& canvas) {
  const Rect view = canvas.area();
  const float wide = view.right - view.left;
  const float high = view.bottom - view.top;
  canvas.fill(kDeepSea, alpha);
  canvas.rect({view.left, view.top, view.right, view.top + high * 0.22f}, kSunlitSea, alpha * 0.45f);
  canvas.rect({view.left, view.top, view.right, view.top + high * 0.1f}, kSunlitSea, alpha * 0.4f);
  for (const Bubble& bubble : kBubbles) {
    // The added 1 keeps the value positive for the curtain's short life, so a bubble that leaves
    // at the top comes back at the bottom: height 0.05 after 10 frames gives 0.93.
    const float rise = std::fmod(bubble.height + 1 - float(risen) * kBubbleRise, 1.f);
    const Vec2 at{view.left + bubble.across * wide, view.top + rise * high};
    canvas.circle(at, bubble.radius, kWhite, alpha * 0.3f);
    canvas.circle(at - Vec2{bubble.radius, bubble.radius} * 0.35f, bubble.radius * 0.3f, kWhite, alpha * 0.7f);
  }
}

obj_num_rep1_curtain& dropCurtain() {
  auto& curtain = spawn<obj_num_rep1_curtain>(roomCentre());
  curtain.on_off = true;
  return curtain;
}

}  // namespace brevik
