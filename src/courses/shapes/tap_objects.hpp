// Tap the objects: three grey things of one shape get their colours and their names, one tap each.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

class item_cons2 : public mtObj {
 public:
  item_cons2(int number, Callback named) : ind(number), onNamed(std::move(named)) {}

  const int ind;    ///< which of the shape's objects, from 1
  bool md = false;  ///< in colour

  /// Ready to be named again: its colour drains away over a moment rather than vanishing at once.
  void turnGrey();

 private:
  void create() override;
  void pressed() override;
  void step() override;
  void draw(Canvas& canvas) override;

  Callback onNamed;
  TapPulse tap{*this};
  float colourLeft = 0;  ///< of a picture turning grey, how much colour still shows over the grey
};

class cons2_pulse : public ShapesEffect {
 public:
  explicit cons2_pulse(std::string_view object) : ShapesEffect("spr_pulse", 0, object) {}
};

class obj_shapes_fox_cons2 : public ShapesFox {};

class obj_control_shapes_cons2 : public ShapesLevel {
  void create() override;
  std::string instruction() const override { return shapeLine("_training_1"); }
  void pointAtMove() override;
  void objectNamed();
  void endRound();

  Timer roundPause{this, &obj_control_shapes_cons2::endRound};
};

}  // namespace brevik
