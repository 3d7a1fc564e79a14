// The hands that a level's hint shows. Either can make the move for the child.
#pragma once

#include "ui/drag.hpp"

namespace brevik {

/// Taps a spot, and goes.
class obj_col_rpt1_hand : public obj_tapHand {
 public:
  void create() override;
  void animationEnd(std::string_view) override;

  int acnt = 0;                      ///< taps after the first
  std::optional<Ref<mtObj>> cb_obj;  ///< pressed after the last tap; with none, the hand only sounds a right tap
};

/// Carries an item, or a likeness of it, to a point. A press on the hand gives the item to that finger.
class obj_col_rpt4_hand : public mtObj {
 public:
  enum class Mode { Show, Move };
  enum class Stage { Tapping, Carrying, Fading };

  obj_col_rpt4_hand(mtObj& carried, Vec2 to, Mode how, Callback onArrival = {})
      : item(carried), target(to), mode(how), cb(std::move(onArrival)) {}

  void create() override;
  void animationEnd(std::string_view) override;
  void beginStep() override;
  void step() override;
  void pathEnd() override;
  void pressed() override;
  void draw(Canvas& canvas) override;
  void removed() override;
  /// Starts the tap with which it takes the item.
  void begin() { frameSpeed = 1; }
  /// Gives a shown item to the hand's own finger, and makes everything touchable.
  void handOver();

  Ref<mtObj> item;
  Vec2 target;
  Mode mode;
  Callback cb;
  Stage sta = Stage::Tapping;
  Vec2 held;  ///< where it holds the item, from the item's origin

 private:
  void giveItemToFinger();

  bool hidesItem = false;
};

/// Shows a tap at a spot.
obj_col_rpt1_hand& showTapHand(Vec2 at);
/// Shows a tap on an item, and with `makesMove` presses it.
obj_col_rpt1_hand& showTapHand(mtObj& item, bool makesMove);
/// Shows an item going to a point, and with `makesMove` drops it there. Empty while the child drags something.
Ref<obj_col_rpt4_hand> showDragHand(mtObj& item, Vec2 to, bool makesMove, Callback onArrival = {});
/// The same, with the finger at `offset` from the item's middle, so that a small item is not hidden under the hand.
Ref<obj_col_rpt4_hand> showDragHand(mtObj& item, Vec2 offset, Vec2 to, bool makesMove);

}  // namespace brevik
