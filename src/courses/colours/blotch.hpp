// Meet a colour: the fox paints a blotch on the wall, and the child taps it to hear its name.
#pragma once

#include "courses/colours/frame.hpp"

namespace brevik {

class obj_col_blotch : public mtObj {
 public:
  explicit obj_col_blotch(Callback named) : onNamed(std::move(named)) {}

  bool busy = false;  ///< pulsing, or saying its name

 private:
  void create() override;
  void pressed() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void nameSaid();

  Callback onNamed;
  Timer show{this};  ///< runs through its first frames
  Squash blink{*this, 0.92f, 0.1f};
  bool sel = false;       ///< it has named its colour, and is outlined
  float shadowAlpha = 0;  ///< its shadow fades in under the fresh paint
};

/// The painter. When the level is over it walks to where the next level's fox stands.
class obj_col_fox : public ColoursFox {
 public:
  void leave();

  Callback onPainted;

 private:
  void create() override;
  void animationEnd(std::string_view ended) override;
  void pathEnd() override { levelEnd.start(1_frames); }

  Timer paintSound{this, [] { snd("snd_paint"); }};
  Timer levelEnd{this, [] { colNextLvl(); }};
};

/// The pot of paint beside the painter, of the colour being painted. The brush stands in it while the fox's paws are
/// free, and leaves it while the fox paints or puts the paint away.
class obj_col_paint_pot : public Object {
 public:
  explicit obj_col_paint_pot(Ref<obj_col_fox> painter) : painter(std::move(painter)) {}

 private:
  void create() override;
  void draw(Canvas& canvas) override;

  Ref<obj_col_fox> painter;
  Color paint;
};

class obj_col_learn_next : public ColoursNext {
 public:
  obj_col_learn_next() : ColoursNext(colourCategory(), 0) { fadesIn = true; }

 private:
  void endLevel() override;
};

class obj_col_learn_control : public obj_game_control {
  void create() override;
  void hintDue() override;
  void showHand() override;
  void painted();
  void firstInstructionSaid();
  void waitForTap();
  void repeatInstruction();
  void colourNamed();

  Ref<obj_col_fox> fox;
  Ref<obj_col_blotch> blotch;
};

}  // namespace brevik
