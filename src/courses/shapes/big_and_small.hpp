// Big and small: the big shape goes to the bear, and the small one to the chicken.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

class animal_repeat3 : public Object {
 public:
  explicit animal_repeat3(bool isBear) : big(isBear) {}

  void rejoice();

  const bool big;

 private:
  void create() override;
  void step() override { fadeIn(*this, 0.05f); }
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;
};

class item_repeat3 : public ShapesPiece {
 public:
  item_repeat3(ShapesLevel& of, animal_repeat3& animal, Callback given)
      : ShapesPiece(of), owner(animal), onGiven(std::move(given)) {}

  Ref<animal_repeat3> owner;  ///< the animal of its size

 private:
  void overlapStep() override;
  void step() override;
  void pathEnd() override;

  void letGo() { destr = true; }

  Callback onGiven;
  std::optional<float> takenSize;  ///< given: the size it shrinks to
  Timer held{this, &item_repeat3::letGo};
};

class obj_shapes_fox_repeat3 : public ShapesFox {};

class obj_control_repeat3 : public ShapesLevel {
  void create() override;
  std::string instruction() const override { return "shapes/shapes_repeat_3"; }
  void pointAtMove() override;
  void startRound();
  void shapeGiven();

  int killl = 1;  ///< the round being played
  Timer roundPause{this, &obj_control_repeat3::startRound};
};

}  // namespace brevik
