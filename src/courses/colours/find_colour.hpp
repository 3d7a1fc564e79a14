// The child finds three things of one colour in a scene. Several fingers may tap at once.
#pragma once

#include "courses/colours/frame.hpp"

namespace brevik {

class obj_control_col_rpt8;

struct HiddenThing {
  std::string_view name;
  Vec2 at;
  Vec2 scale{1, 1};
  bool grounded = true;  ///< stands on the ground, so it casts a shadow there
};

class obj_col_rpt8_back : public Scenery {
 public:
  obj_col_rpt8_back() : Scenery({}, kBackgroundDepth) {}
};

class obj_rpt8_item : public mtObj {
 public:
  obj_rpt8_item(obj_control_col_rpt8& of, const HiddenThing& thing, int colour);

  void pressed() override;

  const Color out_col;
  bool busy = false;  ///< tapped
  bool sel = false;   ///< found: its pulse is over
  Fade fade{*this};

 private:
  void step() override;
  void animationEnd(std::string_view) override { play("idle"); }
  void draw(Canvas& canvas) override;
  void drawShadow(Canvas& canvas) const;

  obj_control_col_rpt8& level;
  const bool grounded;
  Squash pulse{*this, 0.9f, 0.1f};
};

class obj_col_rpt8_fox : public ColoursFox {};

class obj_rpt8_next : public ColoursNext {
 public:
  obj_rpt8_next() : ColoursNext("clrs+find_colors", 18) {}
};

class obj_control_col_rpt8 : public ColoursGame {
 public:
  static constexpr int kFindsATurn = 3;

  int color() const { return colors[col_ind]; }
  void countFind();
  void thingFound();

 private:
  void create() override;
  void roomEnd() override;
  Lines instruction() const override { return {"colors/rep8_find_" + colored(color())}; }
  void awaitMove() override;
  void showHand() override;
  void startTurn();
  void nextTurn();

  Ref<obj_col_rpt8_back> scene;
  std::vector<int> colors;
  int col_ind = 0;
  Timer clearing{this, fadeAway<obj_rpt8_item>};
  Timer pause{this, &obj_control_col_rpt8::nextTurn};
};

}  // namespace brevik
