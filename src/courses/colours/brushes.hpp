// The fox shows a thing on its board. The child taps the brush of that thing's colour, and the brush paints it.
#pragma once

#include "courses/colours/quiz.hpp"

namespace brevik {

class obj_control_col_rpt2;

class obj_col_rpt2_back : public FilledTileBack {
 public:
  obj_col_rpt2_back() : FilledTileBack({185, 204, 214}) {}
};

class obj_col_rpt2_brush : public mtObj {
 public:
  /// It shows this far from its origin until it paints.
  static constexpr Vec2 kShownAt{332, 0};

  obj_col_rpt2_brush(obj_control_col_rpt2& of, int colour, int place, bool ofTheTask);

  const int slot;         ///< 3, 2, 1 from the left
  const bool valid;       ///< it has the task's colour
  bool painting = false;  ///< it has been tapped, and takes no other tap
  bool desv = false;      ///< greyed
  Fade fade{*this};

 private:
  void pressed() override;
  void step() override { fade.step(); }
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;

  obj_control_col_rpt2& level;
};

/// The big grey copy of the thing, which takes its colour under the brush.
class obj_col_rpt2_item : public Scenery {
 public:
  obj_col_rpt2_item(const Picture& thing, int colour);

  float des = 1;
  int colour;  ///< what it washes out of: a red thing must not wash to charcoal
  Fade fade{*this};

 private:
  void create() override { dry.start(18_frames); }
  void step() override;
  void draw(Canvas& canvas) override;

  Timer dry{this};  ///< runs until the brush reaches it
};

class obj_col_fox_rpt2 : public BoardFox {
 public:
  void raiseBoard() override;

  Picture item;       ///< on the board
  float s_col_a = 0;  ///< the item's opacity

 private:
  void step() override;
  void draw(Canvas& canvas) override;
};

class obj_col_rpt2_next : public ColoursNext {
 public:
  obj_col_rpt2_next() : ColoursNext("clrs+brush", 3) {}
};

class obj_control_col_rpt2 : public ColoursGame {
 public:
  void choseRight();
  void paint(obj_col_rpt2_brush& brush);
  void painted();

  ColourPass pass;

 private:
  void create() override;
  Lines instruction() const override { return {"colors/rep2_what_color", "colors/rep2_brush"}; }
  void awaitMove() override;
  bool wantsHint() const override { return !chosen; }
  void showHand() override;
  void startTask();
  void boardUp();
  void firstQuestionAsked();
  void clearPicture();
  void nextTask();

  Ref<obj_col_fox_rpt2> holder;
  std::string item_snd;  ///< the thing's name line
  bool firstTask = true;
  bool chosen = false;  ///< from the right tap until the next task
  Timer boardDue{this, [this] { holder->raiseBoard(); }};
  Timer admire{this, &obj_control_col_rpt2::clearPicture};
  Timer taskPause{this, &obj_control_col_rpt2::nextTask};
};

}  // namespace brevik
