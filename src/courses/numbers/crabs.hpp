// Crabs on the stones: the child seats one, two and three crabs on the stones with those numbers.
#pragma once

#include "courses/numbers/voyage.hpp"

namespace brevik {

class obj_kamni : public Object {
 public:
  explicit obj_kamni(int group) : ind(group) {}
  /// The next in order; none when it is full.
  std::optional<Vec2> freePlace() const;

  const int ind;  ///< its number, and so its places
  int taken = 0;

 private:
  void create() override;
};

class obj_krabs : public obj_drag {
 public:
  bool busy = true;
  bool placed = false;

 private:
  void create() override;
  void pressed() override;
  void released() override;
  void step() override;
  void pathEnd() override;
  void animationEnd(std::string_view ended) override;
  Vec2 reach() const { return pos - Vec2{0, 30}; }
};

struct obj_num_krab_helper : PlayingScenery {
  obj_num_krab_helper() : PlayingScenery("spr_krabs", 0, "idle_1") {}
};

struct obj_bg_num_rep2 : PlayingScenery {
  obj_bg_num_rep2() : PlayingScenery("spr_bg1", 0, "idle_1") {}
};

class obj_control_numbers_repeat2 : public obj_game_control {
 public:
  void crabPlaced(const obj_kamni& stone);
  void crabDropped();

  int krabcount = 0;  ///< crabs placed
  bool finish = false;

 private:
  void create() override;
  void hintDue() override;

  Timer levelEnd{this, [] { colNextLvl(Walk::Yes); }};
};

}  // namespace brevik
