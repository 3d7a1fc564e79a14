// The marathon: the fox races the wolf, and gains ground each time the child taps the digit on the mouse's sign.
#pragma once

#include "course/kit.hpp"

namespace brevik {

/// Its skeleton draws the figure well to the left of its position, where an obstacle arrives at the top of a jump.
class MarathonRunner : public Object {
 public:
  void animationEnd(std::string_view ended) override;
  /// Forward, or back when negative.
  void gain(float ground) { glideTo(pos + Vec2{ground, 0}, 1); }
};

class obj_fox : public MarathonRunner {
 public:
  void create() override;
  void step() override;
  void animationEnd(std::string_view ended) override;

  int counttowin = 6;  ///< right answers still needed
  int cnt = 0;         ///< right answers given
};

class obj_wolf : public MarathonRunner {
 public:
  void create() override;
};

/// Asks the questions and judges the answers.
class obj_mouse : public Object {
 public:
  obj_mouse(obj_fox& ours, obj_wolf& rival) : fox(ours), wolf(rival) {}

  void create() override;
  void animationEnd(std::string_view ended) override;
  void answer(int digit);

  int cifra = 0;     ///< the digit asked for
  int help_cnt = 0;  ///< hints since the last right answer

 private:
  void raiseSign();
  void showDigit();
  void hint();
  void startFinish();

  Ref<obj_fox> fox;
  Ref<obj_wolf> wolf;
  Timer signChange{this, &obj_mouse::showDigit};
  Timer hintTimer{this, &obj_mouse::hint};
  Timer foxFinish{this, &obj_mouse::startFinish};
  Timer wolfFinish{this, [this] { wolf->play("action_2"); }};
};

/// A digit to choose.
class obj_numbers_rep6 : public mtObj {
 public:
  explicit obj_numbers_rep6(int digit) : numb(digit) {}
  void create() override;
  void pressed() override;

  const int numb;
};

/// What lies in a runner's lane: a tiger cub, bamboo, a thorn bush or a stone.
class obj_tiger : public Object {
 public:
  explicit obj_tiger(MarathonRunner& inLane) : runner(inLane) {}
  void create() override;
  void step() override;
  void animationEnd(std::string_view ended) override;

  bool snd_block = false;  ///< it has set off its runner's jump

 private:
  void renew();
  Ref<MarathonRunner> runner;
};

/// A cactus or a pole by the road.
class obj_items : public Object {
 public:
  void step() override;
};

/// A walker whom the runners overtake. A tap turns it into another.
class obj_num_rep6_animals : public mtObj {
 public:
  void create() override;
  void step() override;
  void pressed() override { renew(); }

 private:
  void renew();
};

class obj_bg_rep6 : public Scenery {
 public:
  obj_bg_rep6() : Scenery(sprite("spr_bg1"), 0) {}
};

class obj_fg_rep6 : public Scenery {
 public:
  obj_fg_rep6() : Scenery(sprite("spr_fg1"), -120) {}
};

class obj_control_numbers_repeat6 : public obj_game_control {
 public:
  void create() override;
  void roomEnd() override;

  int count = 0;  ///< roadside items made

 private:
  void addRoadsideItem();
  Timer nextItem{this, &obj_control_numbers_repeat6::addRoadsideItem};
};

}  // namespace brevik
