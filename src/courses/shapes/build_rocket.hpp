// Complete the rocket: two of its six parts are missing, and lie in a tray beside two shapes that do not fit.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

class obj_control_shapes_repeat6;

class item_repeat6 : public ShapesPiece {
 public:
  explicit item_repeat6(obj_control_shapes_repeat6& of);

  /// It is a part of the rocket from now on.
  void stand();
  void fitIntoTray();

  std::optional<Vec2> target;  ///< the place of a missing part

 private:
  void step() override;
  void pathEnd() override;

  Ref<obj_control_shapes_repeat6> game;
  float start_sc = 1;  ///< its scale in the tray
};

/// The finished rocket, which shakes and lifts off.
class rocket_rep6 : public Scenery {
 public:
  explicit rocket_rep6(Callback gone) : Scenery(sprite("spr_rocket"), -100), onGone(std::move(gone)) { play("idle"); }

 private:
  void animationEnd(std::string_view ended) override;

  Callback onGone;
};

class obj_shapes_fox_repeat6 : public ShapesFox {};

class obj_shapes_repeat6_next : public ShapesNext {
 public:
  obj_shapes_repeat6_next() : ShapesNext(2) {}
};

class obj_control_shapes_repeat6 : public ShapesLevel {
 public:
  void partPlaced();
  void launchIfComplete();

 private:
  void create() override;
  void draw(Canvas& canvas) override;
  std::string instruction() const override { return "shapes/shapes_repeat_6"; }
  void pointAtMove() override;
  void startRocket();
  void rocketGone();
  void endRocket();

  bool draw_contour = true;
  Timer rocketPause{this, &obj_control_shapes_repeat6::endRocket};
};

}  // namespace brevik
