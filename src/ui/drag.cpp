/*
 * Moves things with a finger and runs the hands that show a gesture. A drag records the grab
 * offset at the press, applies it at each step and ends at the release, with `md` telling the
 * three whether one is under way. The hands share one life: they are created, they play or travel,
 * and `finish` then starts the fade that ends in their destruction.
 */
#include "ui/drag.hpp"

#include "core/shared.hpp"
#include "core/sprites.hpp"
#include "engine/random.hpp"

namespace brevik {
namespace {

constexpr float kHandDepth = -200;

const char* anyTap() { return choose({"tap_1", "tap_2", "tap_3"}); }

}  // namespace

// A second press during a drag is ignored, so the offset stays that of the first. Grabbed at (90,
// 80) while standing at (100, 100), it keeps (10, 20); with the finger at (200, 150) it stands at
// (210, 170).
void obj_drag::pressed() {
  if (std::exchange(md, true)) return;
  grab = pos - mt_mouse;
  mda = angle;
}

void obj_drag::step() {
  if (!md) return;
  if (build() == Build::Desktop && input().held(Key::Control)) {
    // `pos - grab` is where the finger would be had it not moved since the press, so the
    // difference is how far it has swung around the object. The position stays put meanwhile.
    angle = mda + angleDifference(directionTo(pos, mt_mouse), directionTo(pos, pos - grab));
  } else {
    pos = mt_mouse + grab;
  }
}

// The glide stops first, or it would go on moving the object against the finger. The qualified
// call lets an override of `pressed` use this without calling itself again.
void obj_drag::pickUp(float heldDepth) {
  stopMoving();
  obj_drag::pressed();
  depth = heldDepth;
}

// The flag is cleared before `dropped` runs, so that code already sees the drag as over, and a
// repeated release does nothing.
void obj_drag::released() {
  if (std::exchange(md, false)) dropped();
}

void HintHand::create() {
  setPicture(sprite("spr_tapHand"));
  pos.y += 30;
  shared().help = true;
}

void HintHand::step() {
  if (!hide) return;
  alpha = approach(alpha, 0, 0.1f);
  if (alpha == 0) destroy();
}

void HintHand::finish() {
  holdLastFrame();
  hide = true;
}

void obj_tapHand_path::create() {
  HintHand::create();
  play(anyTap());
}

// With `tcnt` at 1, the first end brings it to 0 and the hand taps on; the second brings it to -1
// and finishes.
void obj_tapHand_path::animationEnd(std::string_view) {
  if (--tcnt < 0) finish();
}

void obj_tapHand::create() {
  HintHand::create();
  play(anyTap());
  depth = kHandDepth;
}

void obj_tapHand::animationEnd(std::string_view) {
  // While `invis` is set the count is not touched, so clearing it later still leaves the full
  // number of taps.
  if (!invis && --tcnt < 0) finish();
}

void obj_dragHand::create() {
  HintHand::create();
  play("no");
  depth = kHandDepth;
}

// The callback runs before the fade begins, while the hand is still there; `delobj` goes only once
// the fade has destroyed the hand.
void obj_dragHand::pathEnd() {
  onArrival();
  finish();
}

}  // namespace brevik
