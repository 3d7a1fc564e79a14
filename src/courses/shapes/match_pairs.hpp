// Match equal shapes: each of six shapes has a twin in the other row, and twins that touch burst.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

class item_repeat4;

/// What is left of one twin: the same shape hops to where the pair meets, lands squashed, and fades among stars.
class repeat4_boom : public ShapesEffect {
 public:
  static constexpr int kLanding = 16;  ///< the frame of the sparkles
  static constexpr int kGone = 40;

  repeat4_boom(const item_repeat4& shape, Vec2 meet);

  void step() override;
  void draw(Canvas& canvas) override;

  /// Where the shape shows, how squashed (x wider, y lower) and how clear, `age` frames after the pair met.
  static Vec2 hopOffset(int age, Vec2 from, Vec2 to);
  static Vec2 squash(int age);
  static float clearness(int age);

 private:
  Picture body;
  Picture shading;
  Color bodyTint;
  float size;
  Vec2 from;
  Vec2 to;
  int age = 0;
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
