// Fill the car: of five shapes three are alike, and the child loads those three.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

class car_repeat1 : public Object {
 public:
  explicit car_repeat1(Callback gone) : onGone(std::move(gone)) {}

  bool waiting() const { return playing("idle"); }
  void leave();

 private:
  void create() override;
  void step() override;
  void animationEnd(std::string_view ended) override;
  void removed() override { mixer().stop(engineSound); }

  Callback onGone;
  SoundId engineSound;
};

class obj_control_shapes_repeat1;

class item_repeat1 : public ShapesPiece {
 public:
  item_repeat1(obj_control_shapes_repeat1& of, bool wanted);

  const bool target;  ///< of the kind that this round loads

 private:
  void pressed() override;
  void released() override;
  void step() override;
  void dropped() override;

  Ref<obj_control_shapes_repeat1> game;
};

class obj_shapes_fox_repeat1 : public ShapesFox {
 public:
  obj_shapes_fox_repeat1() { depth = -51; }
};

class obj_shapes_repeat1_next : public ShapesNext {
 public:
  obj_shapes_repeat1_next() : ShapesNext(3, -101) {}
};

class obj_control_shapes_repeat1 : public ShapesLevel {
 public:
  bool carWaits() const { return car && car->waiting(); }
  /// Counts a load, and gives its place in the car.
  Vec2 load();

  std::string shapes;  ///< the kind that this round loads

 private:
  void create() override;
  std::string instruction() const override { return "shapes/shapes_repeat_1"; }
  void pointAtMove() override;
  void startRound();
  void carGone();
  void endRound();

  ShapeCycle sh_list{3};
  Ref<car_repeat1> car;
  Timer roundPause{this, &obj_control_shapes_repeat1::endRound};
  Timer firstHand{this, &obj_control_shapes_repeat1::showHand};
};

}  // namespace brevik
