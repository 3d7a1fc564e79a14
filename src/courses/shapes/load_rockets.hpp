// Load the rockets: each of three rockets has a window of one shape, and lifts off once that shape is in it.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

class obj_control_shapes_repeat7;

class rocket_repeat7 : public Object {
 public:
  rocket_repeat7(obj_control_shapes_repeat7& of, std::string shape);

  void load();
  void showInWindow(const Picture& shape) { attach("figure", shape, {}, both(2)); }

  const std::string window;
  bool placed = false;  ///< its shape is on the way in

 private:
  void create() override;
  void step() override { fadeIn(*this, 0.05f); }
  void animationEnd(std::string_view ended) override;
  void launch();

  Ref<obj_control_shapes_repeat7> game;
  Timer countdown{this, &rocket_repeat7::launch};
};

class item_repeat7 : public ShapesPiece {
 public:
  item_repeat7(ShapesLevel& of, rocket_repeat7& its, bool downward) : ShapesPiece(of), rocket(its), bol(downward) {}

  Ref<rocket_repeat7> rocket;

 private:
  void step() override;
  void overlapStep() override;
  void pathEnd() override;
  void draw(Canvas& canvas) override;
  /// Its tinted shape and its shading as one picture.
  Picture rendered() const;

  bool bol;  ///< bobbing downward
};

class obj_shapes_fox_repeat7 : public ShapesFox {};

class obj_shapes_repeat7_next : public ShapesNext {
 public:
  obj_shapes_repeat7_next() : ShapesNext(6, -101) {}
};

class obj_control_shapes_repeat7 : public ShapesLevel {
 public:
  void launched(const rocket_repeat7& rocket);
  /// Puts a new rocket at a place on the ground, and its shape into a free slot above.
  void addRocket(Vec2 place);

 private:
  void create() override;
  std::string instruction() const override { return "shapes/shapes_repeat_7"; }
  void pointAtMove() override;

  /// The first hand waits for the shapes, which show only once they have faded in.
  Timer shapesShown{this, &obj_control_shapes_repeat7::startHints};
  std::vector<std::string> spare{kShapes.begin(), kShapes.end()};  ///< the shapes that no waiting rocket has
};

}  // namespace brevik
