#include "courses/emotions/pieces.hpp"

namespace brevik {
namespace {

constexpr float kGlideSpeed = 20;
constexpr float kTallestInTray = 116;
/// A wide part lies across the tray from rim to rim.
constexpr float kWidestInTray = 150;
constexpr float kGrowsOver = 200;

}  // namespace

StoryItem::StoryItem(EmotionsStage& of, const Picture& picture, Vec2 goal, Handling how)
    : target(goal), game(of), handling(how) {
  setPicture(picture);
  depth = how.trayDepth;
}

void StoryItem::pressed() {
  if (!takesPress()) return;
  game->stopHint();
  pickUp(handling.heldDepth);
}

void StoryItem::step() {
  if (destr && fadeOut(*this, kStoryFade)) {
    destroy();
    return onGone();
  }
  if (!md) return;
  // Another finger has dropped its item first, and only one is in flight at a time.
  if (!game || !game->waiting()) return released();
  game->stopHint();
  obj_drag::step();
  if (distance(pos, target) > handling.reach) return;
  md = false;
  busy = true;
  glideTo(target, kGlideSpeed);
  onPlaced();
}

void StoryItem::dropped() { turnBack(*this, handling.homeSpeed); }

void StoryItem::pathEnd() {
  if (busy) {
    landed();
    return onLanded();
  }
  if (std::exchange(move_up, false)) return;
  depth = handling.backDepth;
  if (game) game->armHint();
}

void StoryItem::showWay(float handDepth) {
  if (const auto hand = showDragHand(*this, target, !game->helpedWith)) {
    hand->depth = handDepth;
    game->helpedWith = true;
  }
}

void StoryItem::closeGap() {
  for (auto& other : all<StoryItem>()) {
    if (other.slot <= slot) continue;
    --other.slot;
    other.start.y -= kSlotPitch;
    // One that is held, or on its way to its target, only learns of its new slot.
    if (other.busy || other.md) continue;
    other.move_up = other.move_up || !other.moving();
    glideHome(other, kGlideSpeed);
  }
}

void StoryItem::growFrom(float start_sc) {
  if (move_up) return;
  scale = both(mix(start_sc, 1, std::min(1.f, distance(pos, start) / kGrowsOver)));
}

void PicturePart::create() {
  // Measured on what the picture shows, since the clear margin around a part says nothing of its size.
  const Rect shown = picture().art().stored.moved(-picture().origin());
  middle = shown.centre();
  start_sc = std::min({1.f, kTallestInTray / shown.height(), kWidestInTray / shown.width()});
  scale = both(start_sc);
  alpha = 0;
}

void PicturePart::draw(Canvas& canvas) {
  // Fully in the middle of its slot at its tray scale, and on its origin at full size; one that needs no shrinking
  // goes over by the way that it has come.
  const float inTray =
      start_sc < 1 ? (1 - scale.x) / (1 - start_sc) : 1 - std::min(1.f, distance(pos, start) / kGrowsOver);
  drawSelf(canvas, pos - middle * scale.x * std::clamp(inTray, 0.f, 1.f), look());
}

void PicturePart::step() {
  StoryItem::step();
  fadeIn(*this, kStoryFade);
  growFrom(start_sc);
}

}  // namespace brevik
