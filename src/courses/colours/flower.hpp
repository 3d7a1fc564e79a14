// The child gives a flower the five petals of its colour; it then spins, and the next one grows.
#pragma once

#include "courses/colours/frame.hpp"
#include "engine/world/particles.hpp"

namespace brevik {

class obj_control_col_rpt5;

class obj_col_rpt5_back : public FilledTileBack {
 public:
  obj_col_rpt5_back() : FilledTileBack({190, 208, 217}) {}
};

class obj_col_rpt5_flower : public Object {
 public:
  obj_col_rpt5_flower(obj_control_col_rpt5& of, int colour);

  void startSpin();

  const int col;
  const Color col_val;
  bool spin = false;
  Fade fade{*this};

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void removed() override { particles.destroy(); }

  obj_control_col_rpt5& level;
  float spin_spd = 0.9f;
  SoundId whirr;
  Ref<ParticleSystem> particles;
  ParticleSystem::Type smallPetal;
};

class obj_col_rpt5_petal : public ColoursDrag {
 public:
  obj_col_rpt5_petal(obj_control_col_rpt5& of, int colour, int itsSlot, bool belongs);

  /// Where it sits on the flower.
  Vec2 target() const;
  void flyAway();

  const int col;
  const bool valid;  ///< of the flower's colour
  bool placed = false;

 private:
  void pickedUp() override { depth = -4; }
  void dropped() override;
  void step() override;
  void endStep() override;
  void pathEnd() override;
  void draw(Canvas& canvas) override;

  obj_control_col_rpt5& level;
  const int slot;  ///< clockwise from the top; a wrong petal only takes its angle
  bool away = false;
  float melt = 1;  ///< how much of it the wind has left to see
  int drift = 0;   ///< frames of its sway in the breeze
  Spring bounce{.pulse1 = true};
};

/// The glow behind a petal that has arrived, or behind the whole flower.
class petal_bg : public Scenery {
 public:
  explicit petal_bg(int number);

 private:
  void animationEnd(std::string_view) override { destroy(); }
};

/// Its happy chains play their middle twice.
class obj_col_rpt5_fox : public ColoursFox {
  void animationEnd(std::string_view ended) override;

  int an_cnt = 0;
};

class obj_col_rpt5_next : public ColoursNext {
 public:
  obj_col_rpt5_next() : ColoursNext("clrs+flowers", 20) {}
};

class obj_control_col_rpt5 : public ColoursGame {
 public:
  void countPetal();
  void petalPlaced(int effectNumber);
  void flowerSpins();

  Ref<obj_col_rpt5_flower> flower;
  Timer clearing{this, &obj_control_col_rpt5::nextFlower};

 private:
  void create() override;
  void step() override { ++timer; }
  Lines instruction() const override { return {"colors/rep5_flower"}; }
  bool wantsHint() const override;
  void awaitMove() override;
  void showHand() override;
  void startFlower();
  void nextFlower();

  std::vector<int> colors;
  int col_ind = 0;
  int completed = 0;  ///< flowers of this visit
  Frames timer = 0;   ///< since the last flower was completed
};

}  // namespace brevik
