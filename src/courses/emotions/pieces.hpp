// The things that the child carries from the tray into a story's picture.
#pragma once

#include "courses/emotions/frame.hpp"

namespace brevik {

/// Sets off for its target by itself as soon as it is dragged near it, and glides home when let go before that.
class StoryItem : public obj_drag {
 public:
  struct Handling {
    float reach = 150;  ///< how near its target it must come
    float homeSpeed = 20;
    float trayDepth = -10;
    float heldDepth = -101;
    float backDepth = -97;  ///< when it has glided home
  };

  StoryItem(EmotionsStage& of, const Picture& picture, Vec2 goal, Handling how);

  void pressed() override;
  void step() override;
  void pathEnd() override;
  /// Shows the drag hand carrying it to its target.
  void showWay(float handDepth);
  virtual bool takesPress() const { return !busy && !move_up && game && game->waiting(); }

  const Vec2 target;
  bool busy = false;  ///< placed
  Callback onPlaced;
  Callback onLanded;  ///< it has reached its target
  Callback onGone;    ///< it has faded out
  int slot = 0;       ///< in the tray, from the top

 protected:
  void dropped() override;
  virtual void landed() {}
  /// Those below it in the tray move up into the gap.
  void closeGap();
  /// It grows from its size in the tray to its full size as it leaves its slot.
  void growFrom(float start_sc);

  Ref<EmotionsStage> game;
  bool move_up = false;
  bool destr = false;  ///< fading out

 private:
  const Handling handling;
};

/// The newest item that has not been placed and that `fits`, or null.
template <class Test>
StoryItem* lastFreeItem(Test fits) {
  StoryItem* found = nullptr;
  for (auto& item : all<StoryItem>()) {
    if (!item.busy && fits(item)) found = &item;
  }
  return found;
}
inline StoryItem* lastFreeItem() {
  return lastFreeItem([](const StoryItem&) { return true; });
}

inline constexpr float kSlotPitch = 160;
constexpr Vec2 traySlot(int slot) { return {930, 100 + kSlotPitch * float(slot)}; }

/// A part of a picture: small in the tray, and full size in its place. Its origin is where it lies in the whole
/// picture, so in the tray it is drawn with what it shows, rather than its origin, in the middle of its slot.
class PicturePart : public StoryItem {
 public:
  using StoryItem::StoryItem;
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  float start_sc = 1;  ///< its scale in the tray
  Vec2 middle;         ///< of what it shows, from its origin
};

}  // namespace brevik
