// Count the items: the fox asks how many things a scene shows, and the child taps that number.
#pragma once

#include "courses/numbers/voyage.hpp"

namespace brevik {

/// One scene. Its touch box is its right answer.
class obj_bg_num_rep1 : public mtObj {
 public:
  explicit obj_bg_num_rep1(int which) : scene(which) { mt_global = true; }
  void ask() const;

  const int scene;
  const int mode = randomInt(1, 3);  ///< how many things it shows
  bool busy = false;                 ///< answered

 private:
  void create() override;
  void pressed() override;
  void anyPress() override;
  void step() override;
  void animationEnd(std::string_view) override;
  void missed();

  bool zatuhanie = false;  ///< its curtain has been started
  Vec2 lastPress;
  Timer missCheck{this, &obj_bg_num_rep1::missed};
};

class obj_control_numbers_repeat1 : public obj_game_control {
 public:
  void answered(int mode);
  void nextScene();

 private:
  void create() override;
  void hintDue() override;
  void armLaterHint() { hintTimer.start(seconds(shared().help_timer) * 13 / 10); }

  std::array<int, 7> list{1, 2, 3, 4, 5, 6, 7};
  int ind = 0;  ///< scenes shown so far
};

}  // namespace brevik
