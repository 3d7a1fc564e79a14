// Load the boat: the child drags as many animals aboard as the number says, and the boat sails off.
#pragma once

#include "courses/numbers/meet_number.hpp"

namespace brevik {

class obj_num_animal : public obj_drag {
 public:
  bool busy = false;  ///< the boat has caught it

 private:
  void create() override;
  void pressed() override;
  void released() override;
  void step() override;
  void endStep() override;
  void pathEnd() override;
};

struct obj_num_animal_helper : Scenery {
  obj_num_animal_helper() : Scenery(sprite("spr_animal")) {}
};

/// Rides the swell.
class Bobbing : public Object {
 protected:
  void step() override;

 private:
  float point = 0;   ///< below where it started
  bool bol = false;  ///< that is growing
};

class obj_num_boat : public Bobbing {
 public:
  /// Shows that many passengers in their seats.
  void seat(int passengers);
  int aboard() const { return seated; }

  Timer nextAnimal{this, &obj_num_boat::callAnimal};

 private:
  void create() override;
  void step() override;
  void animationEnd(std::string_view ended) override;
  void callAnimal();

  int seated = 0;
};

/// The sign on the sail, which counts those aboard.
class obj_num_learn_stage3_numbers : public Bobbing {
 public:
  /// Turns over to `count`, and then runs `turned`.
  void swapTo(int count, Callback turned = {});
  void shrinkAway();

 private:
  void create() override;
  void step() override;

  int shownNext = 0;
  Callback onTurn;
  bool change = false;
  float value_scale = 0.15f;
  bool del = false;  ///< it goes once it has shrunk
};

class obj_num_bg1 : public Scenery {
 public:
  obj_num_bg1() : obj_num_bg1("spr_stage3_bg1", -104) { play("idle"); }

 protected:
  obj_num_bg1(std::string_view name, float atDepth) : Scenery(sprite(name), atDepth) { alpha = 0; }
  void step() override { fadeIn(*this, 0.05f); }
};

class obj_num_bg2 : public obj_num_bg1 {
 public:
  obj_num_bg2() : obj_num_bg1("spr_stage3_bg2", -100) {}

 private:
  void create() override { animationEnd({}); }
  void animationEnd(std::string_view) override { play(choose({"idle_bird_1", "idle_bird_2", "idle_nobird"})); }
};

class obj_control_learn3 : public LearnStage {
 public:
  void animalAboard();
  void castOff();

  int cnt = 0;  ///< animals aboard, but for the one that fills the boat
  Ref<obj_num_boat> boat;

 private:
  void create() override;
  void hintDue() override;
  /// The sail shows `count`, and the fox says `line` as it does.
  void countAloud(int count, std::string line);

  Ref<obj_num_learn_stage3_numbers> sign;
  bool full = false;
};

}  // namespace brevik
