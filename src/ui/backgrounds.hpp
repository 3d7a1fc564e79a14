// Level backgrounds, and the plain picture object.
#pragma once

#include "engine/world/object.hpp"

namespace brevik {

inline constexpr float kBackgroundDepth = 1000;

/// A picture or skeleton that only stands there.
class Scenery : public Object {
 public:
  explicit Scenery(const Picture& picture = {}, float atDepth = 0) {
    setPicture(picture);
    depth = atDepth;
  }
};

/// A tinted fill, lighter toward the middle, under a tiled pattern.
class obj_background_tiled : public Scenery {
 public:
  explicit obj_background_tiled(const Picture& tile, Color fill = {130, 168, 157})
      : Scenery(tile, kBackgroundDepth), color(fill) {}
  void draw(Canvas& canvas) override { drawWithFill(canvas, 1); }

  Color color;

 protected:
  void drawWithFill(Canvas& canvas, float fillAlpha) const;
};

/// One picture. In the colours course `perColour` can swap in the picture of the current colour.
class obj_background : public Scenery {
 public:
  explicit obj_background(const Picture& picture = {}) : Scenery(picture, kBackgroundDepth) {}

  Timer perColour{this, &obj_background::showColour};

 private:
  void showColour();
};

}  // namespace brevik
