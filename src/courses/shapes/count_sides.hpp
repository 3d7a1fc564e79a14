// Meet a shape: the fox names it and counts its sides, and the child taps it.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

class shape_cons1 : public mtObj {
 public:
  explicit shape_cons1(bool withSides) : hasSides(withSides) {}

 private:
  void create() override;
  void pressed() override;
  void animationEnd(std::string_view ended) override;

  bool hasSides;
};

/// Points at the shape while its sides are counted.
class obj_shapes_fox : public ShapesFox {
  void animationEnd(std::string_view ended) override;
};

class obj_control_shapes_cons1 : public ShapesLevel {
  void create() override;
  std::string instruction() const override { return shapeLine("_help"); }
  void pointAtMove() override { showTapHand(figure->pos); }
  void countSide();
  void presented();

  Ref<shape_cons1> figure;
  int count = 0;  ///< sides to count
  int cnn = 0;    ///< the side being counted, from 1
};

}  // namespace brevik
