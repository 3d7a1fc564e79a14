// Touch dispatch: one lasting object hands each new finger to a target, which holds it until it lifts.
#pragma once

#include "engine/world/world.hpp"

namespace brevik {

/// The parent of everything that can be touched. A finger is over it when inside its `box`.
class mtObj : public Object {
 public:
  /// It has been given a finger that went down over it.
  virtual void pressed() {}
  /// Its finger lifted over it; `released` follows at once.
  virtual void releasedOver() {}
  /// Its finger lifted, wherever; with `mt_global`, any finger.
  virtual void released() {}
  /// With `mt_global`: a finger went down anywhere.
  virtual void anyPress() {}

  /// Takes a finger, as from the dispatcher, and gets `pressed`.
  void takeFinger(std::optional<int> finger, Vec2 at);
  bool isUnder(Vec2 point) const { return mt_prec ? covers(point) : box().contains(point); }

  std::optional<int> mt_devId_p;  ///< the finger held
  Vec2 mt_mouse;                  ///< where that finger is, in the room
  bool mt_enable = true;          ///< off: it hears nothing; a finger it holds that lifts meanwhile is released when on
  bool mt_over = false;           ///< the held finger is over it
  bool mt_global = false;         ///< it also hears every press and release (single mode only)
  bool mt_prec = false;           ///< a finger must be on its `mask`, not only in its box
};

/// Switches the touches of every object of a type on or off.
template <class T = mtObj>
void setTouchable(bool on) {
  for (mtObj& target : all<T>()) target.mt_enable = on;
}

class obj_mtPool : public Object {
 public:
  obj_mtPool() { lasting = true; }

  void beginStep() override;
  void drawPass(Pass pass, Canvas& canvas) override;

  bool mt_singleMode = true;  ///< one new press a frame, for the nearest target; else for all under each finger
  int upd = 7;                ///< the data version
};

void setSingleTouch(bool single);

/// Lies behind a dialog and covers the view: a tap that misses the dialog, or the back key, runs `target`.
class obj_scrblock : public mtObj {
 public:
  explicit obj_scrblock(Callback onDismiss = {}) : target(std::move(onDismiss)) {}

  void create() override;
  void step() override { pos = view().corner(); }
  void pressed() override;
  void backKey() override { backDelay.start(2_frames); }

  Callback target;

 private:
  Timer backDelay{this, [this] { target(); }};
};

}  // namespace brevik
