// Match equal shapes: each of six shapes has a twin in the other row, and twins that touch burst.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

class item_repeat4;

/// What is left of one twin: a burst of its own shape's bits where it stood.
class repeat4_boom : public ShapesEffect {
 public:
  explicit repeat4_boom(std::string_view shape);
};

class item_repeat4 : public ShapesPiece {
 public:
  item_repeat4(ShapesLevel& of, Callback paired) : ShapesPiece(of), onPaired(std::move(paired)) {}

  item_repeat4* twin() const;

 private:
  void overlapStep() override;
  void draw(Canvas& canvas) override;

  Callback onPaired;
};

class obj_shapes_fox_repeat4 : public ShapesFox {};

class obj_shapes_repeat4_next : public ShapesNext {
 public:
  obj_shapes_repeat4_next() : ShapesNext(3) {}
};

class obj_control_shapes_repeat4 : public ShapesLevel {
  void create() override;
  std::string instruction() const override { return "shapes/shapes_repeat_4"; }
  void pointAtMove() override;
  void startRound();
  void pairBurst();
  void endRound();

  Timer roundPause{this, &obj_control_shapes_repeat4::endRound};
};

}  // namespace brevik
