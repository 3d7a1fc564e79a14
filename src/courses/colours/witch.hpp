// The two movies around the colour lessons: a witch drains the world of colour, and at the end it all comes back.
#pragma once

#include "courses/colours/frame.hpp"

namespace brevik {

/// Moves with the intro's pan.
class PannedLayer : public Scenery {
 public:
  using Scenery::Scenery;
};

class obj_col_intro_back_2 : public PannedLayer {
 public:
  obj_col_intro_back_2() : PannedLayer(sprite("spr_col_intro_bg2"), kBackgroundDepth) {}
};

/// The second screen, which turns grey inside a growing circle.
class obj_col_intro_back : public PannedLayer {
 public:
  obj_col_intro_back() : PannedLayer(sprite("spr_col_intro_bg"), kBackgroundDepth) {}

  bool sl_des = false;     ///< the circle grows
  float des_spd = 0.009f;  ///< by so much a frame
  float circle = 0.18f;    ///< its scale

 private:
  void step() override;
  void draw(Canvas& canvas) override;

  Surface drained;
};

class obj_col_intro_animals : public PannedLayer {
 public:
  obj_col_intro_animals() : PannedLayer(sprite("spr_col_intro_animals"), 1) {}

  bool des = false;  ///< turning grey
  float desv = 0;    ///< how grey

 private:
  void step() override;
  void draw(Canvas& canvas) override;
};

/// The witch and the fox; it leads the story.
class obj_col_intro_mov : public PannedLayer {
 public:
  obj_col_intro_mov() : PannedLayer(sprite("spr_col_intro_mov")) {}

 private:
  void create() override;
  void step() override;
  void animationEnd(std::string_view ended) override;
  void invite();
  void finish();

  Timer firstLine{this, [] { speakLine("colors/col1_weather"); }};
};

class obj_col_intro_control : public Object {
  void create() override;
  void endStep() override;
  void roomEnd() override { ss_stop(); }
};

/// Regains its colour from a spreading circle.
class obj_col_outro_back2 : public Scenery {
 public:
  obj_col_outro_back2() : Scenery(sprite("spr_col_outro_bg"), kBackgroundDepth) {}

  Timer beforeSpread{this, [this] { sl_des = true; }};

 private:
  void step() override;
  void draw(Canvas& canvas) override;

  bool sl_des = false;  ///< the circle spreads

 public:
  float spread = 0;  ///< from 0 to 1
};

/// The same picture, regaining its colour evenly. The outro uses the circle instead.
class obj_col_outro_back : public Scenery {
 public:
  obj_col_outro_back() : Scenery(sprite("spr_col_outro_bg"), kBackgroundDepth) {}

 private:
  void step() override { grey = approach(grey, 0, 0.0015f); }
  void draw(Canvas& canvas) override;

  float grey = 1;
};

class obj_col_outro_mov : public Scenery {
 public:
  obj_col_outro_mov() : Scenery(sprite("spr_col_outro_mov")) {}

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void animationEnd(std::string_view) override;

  std::vector<bool> friendSlots;  ///< by slot: the chicken's, the frog's and the ladybug's
  bool saidBye = false;
  bool over = false;
  Timer beforeThanks{this, [] { speakLine("colors/col29_thank"); }};
};

class obj_col_outro_control : public Object {
  void create() override;
  void roomStart() override;
  void roomEnd() override { ss_stop(); }
};

}  // namespace brevik
