// The course's first and last level: the fox sets sail after its numbers, and at the end counts them all.
#pragma once

#include "courses/numbers/voyage.hpp"

namespace brevik {

class obj_control_num_intro : public obj_game_control {
 public:
  void finish();

 private:
  void create() override;
  void step() override;

  Ref<Object> movie;
};

class obj_bg_num_intro : public Scenery {
 public:
  obj_bg_num_intro() : Scenery(sprite("spr_intro")) {}

 private:
  void step() override;
  void animationEnd(std::string_view) override;
};

class obj_fox_numbers_outro : public PlayingScenery {
 public:
  obj_fox_numbers_outro() : PlayingScenery("fox_numbers", -49, "speak_1_2") { scale = both(0.5f); }

 private:
  void animationEnd(std::string_view ended) override;
};

/// The counting scene: one act for each number.
class obj_bg_num_outro : public PlayingScenery {
 public:
  obj_bg_num_outro(Object& companion, Callback ended)
      : PlayingScenery("spr_outro", -50, "idle"), fox(companion), onEnd(std::move(ended)) {}
  void beginCounting();

 private:
  void animationEnd(std::string_view ended) override;
  void playAct();

  Ref<Object> fox;
  Callback onEnd;
  int act = 0;
};

struct obj_bg2_num_outro : PlayingScenery {
  obj_bg2_num_outro() : PlayingScenery("spr_bg", 0, "idle") {}
};

struct obj_fg_num_outro : PlayingScenery {
  obj_fg_num_outro() : PlayingScenery("spr_fg", -100, "idle") {}
};

class obj_control_num_outro : public obj_game_control {
  void create() override;
  void finish();

  Timer lastLook{this, &obj_control_num_outro::finish};
};

}  // namespace brevik
