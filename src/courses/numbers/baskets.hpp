// The baskets: the child drags each of three balls into the basket with its number, round after round without end.
#pragma once

#include "course/kit.hpp"

namespace brevik {

class obj_basket_rep8 : public Object {
 public:
  obj_basket_rep8(int number, Callback onGone) : skin(number), gone(std::move(onGone)) {}

  void create() override;
  void step() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;

  const int skin;  ///< its number

 private:
  Callback gone;
  bool full = false;  ///< it has taken its ball, and fades
  Surface faded;      ///< where it is drawn whole while it fades
};

class obj_ball_rep8 : public obj_drag {
 public:
  explicit obj_ball_rep8(obj_basket_rep8& its) : skin(its.skin), basket(its) {}

  void create() override;
  void pressed() override;
  void dropped() override;
  void step() override;
  void pathEnd() override;

  const int skin;  ///< its number
  Ref<obj_basket_rep8> basket;
  bool busy = false;  ///< let go, and not yet back or gone
  bool once = false;  ///< flying to its basket
};

class obj_control_numbers_repeat8 : public obj_game_control {
 public:
  void create() override;

  int basket_cnt = 0;  ///< baskets still standing

 private:
  void startRound();
  void basketGone();

  std::array<int, 10> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
};

}  // namespace brevik
