// The fox holds up a colour. Three of the five things in the scene have it, and the child taps those.
#pragma once

#include "courses/colours/quiz.hpp"

namespace brevik {

class obj_control_repeat1;

class obj_col_rpt1_back : public FilledTileBack {
 public:
  obj_col_rpt1_back() : FilledTileBack({223, 205, 173}) {}
};

class obj_col_rpt1_item : public mtObj {
 public:
  static constexpr float kSize = 0.7f;

  obj_col_rpt1_item(obj_control_repeat1& of, int colourIndex, int item, bool ofTheTask);

  const int colour;
  const std::string item_name;  ///< of its voice line
  const bool valid;             ///< it has the task's colour
  bool counted = false;
  bool found = false;  ///< drawn with an outline
  float des = 0;       ///< 1 is grey
  Timer appear{this, &obj_col_rpt1_item::show};
  Fade fade{*this};

 private:
  void show();
  void pressed() override;
  void step() override;
  void draw(Canvas& canvas) override;

  obj_control_repeat1& level;
  Wobble wobble{*this, kSize};
  Squash pulse{*this, 0.75f, 0.14f};
};

class obj_col_fox_rpt1 : public BoardFox {
  void animationEnd(std::string_view ended) override;
};

class obj_col_rpt1_next : public ColoursNext {
 public:
  obj_col_rpt1_next() : ColoursNext("clrs+tap_colors", 9) { fadesIn = true; }
};

class obj_control_repeat1 : public ColoursGame {
 public:
  void countFind();
  void refuse(const obj_col_rpt1_item& thing);
  void checkTask();

  ColourPass pass;

 private:
  void create() override;
  Lines instruction() const override { return {"colors/table_" + getColor(pass.colour())}; }
  void awaitMove() override;
  bool wantsHint() const override { return !goalReached() && !solved; }
  void showHand() override;
  void startTask();
  void boardUp();
  void firstInstructionSaid();
  void endTask();

  Ref<obj_col_fox_rpt1> holder;
  bool first_task = true;
  bool solved = false;  ///< from the third find until the next task
  Timer taskEnd{this, &obj_control_repeat1::endTask};
  Timer nextTask{this, &obj_control_repeat1::startTask};
};

}  // namespace brevik
