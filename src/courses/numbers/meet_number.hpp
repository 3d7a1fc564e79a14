// The learn level's first two stages: the voyage to a number, and the fox presenting it for the child to tap.
#pragma once

#include "courses/numbers/voyage.hpp"

namespace brevik {

/// The number that the level teaches.
int taughtNumber();
/// One of the taught number's own lines.
std::string taughtLine(int line);
/// The same for lines 4 to 6, which come one earlier for 0 and 1.
std::string laterTaughtLine(int line);
void reportTaught(std::string_view key, int value);

/// The controller of a stage. It hands over to the next under a fading picture of its last frame.
class LearnStage : public obj_game_control {
 public:
  void roomEnd() override { mixer().stopAll(); }
  void draw(Canvas& canvas) override;

 protected:
  void fadeAway();

  bool screen = false;  ///< fading
  Picture spr_screen;
};

class obj_control_learn0 : public LearnStage {
  void create() override;
  void arrived();
};

/// The ship's deck. Clouds close over it, the number's scene is built behind them, and they part.
class obj_bg_learn0 : public Object {
 public:
  explicit obj_bg_learn0(Callback ended) : onEnd(std::move(ended)) {}

 private:
  void create() override;
  void step() override;
  void animationEnd(std::string_view) override { onEnd(); }
  void removed() override;

  Callback onEnd;
  bool check = false;  ///< the pack holds the second part
  bool flag = false;   ///< the scene has been built
};

class obj_control_learn1 : public LearnStage {
 public:
  void finish();

 private:
  void create() override;
};

class obj_bg_learn1 : public Scenery {
 public:
  explicit obj_bg_learn1(bool inFront);

 private:
  void step() override;
  void removed() override { mixer().stopAll(); }

  bool back2;  ///< the layer in front of the number
};

struct obj_bg_png_learn1 : Scenery {
  obj_bg_png_learn1() : Scenery(sprite("spr_bgp_stage1"), 20) {}
};

class obj_num : public mtObj {
 public:
  void armHint();

  bool busy = true;

 private:
  void create() override;
  void pressed() override;
  void animationEnd(std::string_view ended) override;
  void hint();

  Timer hintTimer{this, &obj_num::hint};
};

class obj_fox_numbers : public mtObj {
 public:
  struct Variant;

  void celebrate();

  bool busy = true;
  bool win = false;  ///< the number has been tapped

 private:
  void create() override;
  void pressed() override;
  void animationEnd(std::string_view ended) override;
  void blendTo(std::string_view next, float duration);
  void present();
  void presented();
  void repeated();

  const Variant* variant = nullptr;
};

}  // namespace brevik
