// The play-time limit: a grown-up turns a drum to so many minutes, and says what comes after the game.
// The countdown itself is the tracker's.
#pragma once

#include "parental/settings_page.hpp"
#include "ui/drag.hpp"

namespace brevik {

/// Opens the dialog over the current room, unless it is open.
void openLimitDialog();
/// Sets the limit button, where there is one, to so many five-minute steps.
void showLimit(int stepsLeft);

class obj_parent_timer_btn : public PageButton {
  void create() override;
  void pressed() override;
};

class obj_control_game_timer : public Object {
  void create() override;
  void draw(Canvas& canvas) override;

  Picture backdrop;
};

/// The minutes drum. Entry i stands for 5 i minutes.
class obj_scroller_game_timer : public mtObj {
 public:
  void showStopped();

  int cur_num = 1;       ///< the entry chosen
  bool ready = true;     ///< it has not been turned since an entry stood on the middle line
  bool is_stop = false;  ///< the limit has just been stopped

 private:
  void create() override;
  void pressed() override;
  void released() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void removed() override { hand.destroy(); }
  void turn();
  void settle();
  int entryY(int entry) const;

  int listOffset = 0;
  int dragOffset = 0;
  std::optional<float> grabbedAt;  ///< the finger's y at the press, while it drags
  Picture arrows;
  Ref<obj_tapHand> hand;
};

class obj_btns_game_timer : public obj_btn {
 public:
  /// One without a card stops the limit.
  obj_btns_game_timer(std::string_view words, Picture above) : title(words), card(std::move(above)) {}

  const std::string_view title;

 private:
  void create() override;
  void pressed() override;
  void draw(Canvas& canvas) override;

  const Picture card;
};

class obj_close_game_timer : public obj_btn {
  void create() override;
  void pressed() override;
};

}  // namespace brevik
