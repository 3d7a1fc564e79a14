// The child drags each of four cups onto the saucer of its colour, and a jug fills them with milk.
#pragma once

#include "courses/colours/frame.hpp"

namespace brevik {

class obj_control_col_rpt4;

class obj_col_rpt4_back : public Scenery {
 public:
  obj_col_rpt4_back() : Scenery(sprite("spr_col_rpt4_back"), kBackgroundDepth) {}
};

class obj_col_rpt4_plate : public Scenery {
 public:
  explicit obj_col_rpt4_plate(int colour);

  /// Where a cup stands on it.
  Vec2 dropPoint() const;

  const int col;
  Fade fade{*this};

 private:
  void step() override { fade.step(); }
};

class obj_col_rpt4_cup : public obj_drag {
 public:
  obj_col_rpt4_cup(obj_control_col_rpt4& of, int colour);

  /// The plate of its colour, or null.
  const obj_col_rpt4_plate* plate() const;

  const int col;
  bool hit = false;     ///< accepted by its plate
  bool placed = false;  ///< standing on it
  Fade fade{*this};

 private:
  void pressed() override;
  void dropped() override;
  void step() override;
  void pathEnd() override;

  obj_control_col_rpt4& level;
};

/// A jug flies to a cup and pours. It then stays there as the milk in that cup, and another jug goes on.
class obj_col_rpt4_milk : public Scenery {
 public:
  obj_col_rpt4_milk(obj_control_col_rpt4& of, bool leaves);

  Fade fade{*this};

 private:
  void step() override { fade.step(); }
  void pathEnd() override;
  void animationEnd(std::string_view ended) override;

  obj_control_col_rpt4& level;
  bool m_end;  ///< the jug that leaves
};

class obj_col_rpt4_fox : public ColoursFox {};

class obj_col_rpt4_next : public ColoursNext {
 public:
  obj_col_rpt4_next() : ColoursNext("clrs+cups", 4) {}
};

class obj_control_col_rpt4 : public ColoursGame {
 public:
  void countMatch();
  void cupPlaced();
  void sendJug(Vec2 from, float speed);
  void thank();

 private:
  void create() override;
  Lines instruction() const override { return {"colors/rep4_milk"}; }
  void awaitMove() override;
  void showHand() override;
  void drawColours();
  void startTask();
  void nextTask();

  std::vector<int> colors;  ///< seven colours, and the first again
  int col_ind = 0;          ///< the task's first entry
  int mlk_pos = 0;          ///< the plate that the next jug goes to
  Timer clearing{this, &obj_control_col_rpt4::nextTask};
};

}  // namespace brevik
