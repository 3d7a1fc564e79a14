// Starfish memory: eight starfish hide four numbers, each twice, and the child finds the pairs.
#pragma once

#include "courses/numbers/voyage.hpp"

namespace brevik {

class obj_zvezda_rep3 : public mtObj {
 public:
  explicit obj_zvezda_rep3(int number) : num(number) {}
  void turnDown();

  const int num;
  bool busy = false;  ///< turned up, or turning
  bool del = false;   ///< matched

 private:
  void create() override;
  void pressed() override;
  void step() override;
  void animationEnd(std::string_view ended) override;
  void cameUp();

  bool flag = true;  ///< its first, silent turn is still to come
};

struct obj_bg_num_rep3 : PlayingScenery {
  obj_bg_num_rep3() : PlayingScenery("spr_bg1", -100, "idle_1") {}
};

class obj_control_numbers_repeat3 : public obj_game_control {
 public:
  Timer turnAllDown{this, &obj_control_numbers_repeat3::hideNumbers};
  Timer pairGone{this, &obj_control_numbers_repeat3::countPair};

 private:
  void create() override;
  void hintDue() override;
  void hideNumbers();
  void countPair();

  int cnt = 0;  ///< pairs found
  Timer levelEnd{this, [] { colNextLvl(Walk::Yes); }};
};

}  // namespace brevik
