// Push buttons, release buttons, and the home and close buttons built on them.
#pragma once

#include "core/touch.hpp"

namespace brevik {

/// What all buttons share: an action, and the move into the visible band at room start.
class Button : public mtObj {
 public:
  /// What the button is for. By default it runs `obj_btn_target`.
  virtual void activate() { obj_btn_target(); }
  void roomStart() override;

  Callback obj_btn_target;
  bool adaptive = true;   ///< its distance from the centre line is scaled into the visible band
  bool relative = false;  ///< else: it is shifted by what is cut off
};

/// Clicks, squashes for eight frames and then activates; nothing else takes a press until its finger lifts.
class obj_btn : public Button {
 public:
  void create() override;
  void roomStart() override;
  void pressed() override;
  void released() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void removed() override;

  Frames timeout = 0;  ///< above 0: it activates after being held this long, instead
  Picture popUp;       ///< shown while it is held
  Vec2 popUpOffset;
  bool down = false;  ///< squashing

 private:
  void squash();
  void countHold();

  bool popDown = false;  ///< counting a hold
  Frames time = 0;
  float popUpAlpha = 0;
  bool btnpos_setup = true;  ///< the room-start move is still to come
  bool locking = false;      ///< it has switched the other targets off
  float orgScl = 1;
  float dstep = 0;
  Frames squashed = 0;
};

/// Activates when its finger lifts over it, and looks pressed while the finger is on it.
class ReleaseButton : public Button {
 public:
  ReleaseButton() { frameSpeed = 0; }
  void pressed() override;
  void step() override;
  void releasedOver() override;
  void released() override;

  bool md = false;  ///< its finger is down

 protected:
  virtual void showPressed(bool isPressed) = 0;
};

/// Its looks are two frames of its picture.
class obj_btns : public ReleaseButton {
 public:
  int start_index = 0;

 private:
  void showPressed(bool isPressed) override { frame = float(start_index + isPressed); }
};

/// Its looks are two pictures.
class obj_btnsd : public ReleaseButton {
 public:
  Picture up_sprite;
  Picture down_sprite;

 private:
  void showPressed(bool isPressed) override { setPicture(isPressed ? down_sprite : up_sprite); }
};

inline constexpr Vec2 kHomeButtonPlace{56, 52};

/// Leaves a level for the course map.
class obj_btnHome : public obj_btn {
 public:
  void create() override;
  void backKey() override;
  void activate() override;
};

/// Leaves the parental area for the game menu, and any other room for the course map.
class obj_btnHomeC : public obj_btn {
 public:
  void create() override;
  void backKey() override;
  void activate() override;
};

/// Closes a dialog: it runs `obj_btn_target`, and keeps its distance from the view's left edge.
class obj_btnClose : public obj_btn {
 public:
  explicit obj_btnClose(Callback onClose = {});
  void create() override;
  void endStep() override { pos.x = view().left + start.x; }
};

}  // namespace brevik
