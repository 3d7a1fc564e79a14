/*
 * Handles three small motions: the return of a missed drop, the push back into view, and the dip
 * in scale after a tap.
 */
#include "course/motion.hpp"

#include "audio/sounds.hpp"

namespace brevik {

void turnBack(Object& object, float speed) {
  snd_dragFail();
  glideHome(object, speed);
}

void keepInView(Object& object) {
  const Rect box = object.box();
  const Rect seen = view();
  const auto inward = [](float beforeStart, float pastEnd) {
    // Only one edge is corrected per axis, and left or top goes first.
    return beforeStart > 0 ? beforeStart : -std::max(0.f, pastEnd);
  };
  object.pos +=
      {inward(seen.left - box.left, box.right - seen.right), inward(seen.top - box.top, box.bottom - seen.bottom)};
}

void Squash::start() {
  // A tap during a dip keeps the saved size, so repeated taps cannot shrink the object for good.
  if (!running()) full = object.scale;
  progress.start();
}

bool Squash::step() {
  if (!running()) return false;
  const bool ended = progress.step();
  // Straight down and straight back up.
  object.scale = ended ? full : full * (1 - dip * (1 - std::abs(2 * progress.value() - 1)));
  return ended;
}

}  // namespace brevik
