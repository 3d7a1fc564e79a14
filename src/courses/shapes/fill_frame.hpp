// Drag into the frame: three things of one shape go, one by one, into a frame of that shape.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

class target_obj : public Object {
 public:
  explicit target_obj(Callback emptied) : onEmpty(std::move(emptied)) {}

  /// Shows one of the shape's objects for a moment.
  void receive(int number);

 private:
  void create() override;
  void animationEnd(std::string_view ended) override;

  Callback onEmpty;
};

class obj_control_shapes_cons3;

class item_cons3 : public ShapesPiece {
 public:
  item_cons3(obj_control_shapes_cons3& of, int number);

 private:
  void create() override;
  void pressed() override;
  void overlapStep() override;
  void dropped() override;
  void draw(Canvas& canvas) override;

  Ref<obj_control_shapes_cons3> game;
  int num;  ///< which of the shape's objects, from 1
};

class obj_shapes_fox_cons3 : public ShapesFox {};

class obj_shapes_cons3_next : public ShapesNext {
 public:
  obj_shapes_cons3_next() : ShapesNext(3, {}, Walk::Yes) {}
};

class obj_control_shapes_cons3 : public ShapesLevel {
 public:
  void pictureTaken();

  Ref<target_obj> holder;

 private:
  void create() override;
  std::string instruction() const override { return shapeLine("_training_2"); }
  bool wantsHint() const override { return true; }
  void pointAtMove() override;
  void startRound();
  void frameEmptied();
  void endRound();

  Timer roundPause{this, &obj_control_shapes_cons3::endRound};
};

}  // namespace brevik
