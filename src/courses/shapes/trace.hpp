// Trace the shape: the child leads a brush along a contour, and the filling opens behind it like a fan.
#pragma once

#include "courses/shapes/kit.hpp"
#include "engine/world/particles.hpp"

namespace brevik {

/// The way round a shape, clockwise, in the room.
struct TracingPath {
  std::vector<Vec2> points;
  std::vector<int> corners;  ///< indices into `points`
};

TracingPath tracingPath(std::string_view shape);

/// Marks a corner until the brush has passed it.
class obj_ygol : public Object {
 public:
  obj_ygol(std::string_view shape, int corner);

  const int ind;  ///< which corner, from 0

 private:
  void animationEnd(std::string_view ended) override;
  void removed() override;
};

/// The brush.
class obj_kist : public mtObj {
 public:
  obj_kist(ShapesLevel& of, TracingPath way) : path(std::move(way)), level(of) {}

  int lastPoint() const { return int(path.points.size()) - 1; }

  const TracingPath path;
  int point = 0;      ///< the last point reached
  bool md = false;    ///< held
  bool busy = false;  ///< it has been all the way round
  Callback onClosed;  ///< it is back at the start
  Callback onFaded;

 private:
  void create() override;
  void pressed() override;
  void released() override;
  void step() override;
  void pathEnd() override;
  void removed() override { drops.destroy(); }
  void letGo();
  void spray();
  void advance();

  Ref<ShapesLevel> level;
  Ref<ParticleSystem> drops;
  std::shared_ptr<ParticleType> drop;
  SoundId swish;
  bool destr = false;  ///< fading out
};

/// The contour, over the road that the brush takes.
class obj_cont : public Scenery {
 public:
  explicit obj_cont(std::string_view shape);

 private:
  void draw(Canvas& canvas) override;

  Picture spr;  ///< the road
};

/// The filling, as far as the brush has come.
class obj_mask : public Scenery {
 public:
  obj_mask(std::string_view shape, obj_kist& opener);

  TapPulse pulse{*this};

 private:
  void step() override { pulse.step(); }
  void draw(Canvas& canvas) override;

  Ref<obj_kist> brush;
};

class obj_shapes_fox_repeat8 : public ShapesFox {};

class obj_control_repeat8 : public ShapesLevel {
 public:
  std::string shapes;  ///< being traced

 private:
  void create() override;
  std::string instruction() const override { return "shapes/shapes_repeat_8"; }
  void pointAtMove() override;
  void startShape();
  void shapeClosed();
  void endShape();

  ShapeCycle pool{7};
  Ref<obj_cont> contour;
  Ref<obj_kist> brush;
  Ref<obj_mask> filling;
  Timer shapePause{this, &obj_control_repeat8::endShape};
};

}  // namespace brevik
