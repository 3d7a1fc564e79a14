// What lies over a room for its looks: frosted glass, snow, a busy mark and a line of debug text.
#pragma once

#include "engine/gfx/graphics.hpp"
#include "engine/world/particles.hpp"

namespace brevik {

/// Blurs what has been drawn under it, and lays its tint over that. Its position is its top left.
class obj_blur_rect : public Object {
 public:
  void draw(Canvas& canvas) override;
  void roomEnd() override { destroy(); }

  Vec2 size{2, 2};
  float brad = 0;    ///< the blur's step, in pixels
  float corner = 0;  ///< the radius of its rounded corners, 0 for square ones
  /// Nothing under it moves, so its blur is made again only when it, the view or the display changes.
  bool overStill = false;

 private:
  struct Made {
    Vec2 pos, size, corner, port;
    float brad = -1;
    bool operator==(const Made&) const = default;
  };

  void roundOff(Canvas& canvas);

  Surface surf1;
  Surface surf2;
  Made made;  ///< what the blur in `surf2` was made for
  std::shared_ptr<const void> readsFrame = graphics().frameReader();
};

class obj_snowfall : public ParticleSystem {
 public:
  void create() override;

 private:
  void addFlakes();

  std::vector<Type> flakes;
  Rect sky;
  Timer more{this, &obj_snowfall::addFlakes};
};

class obj_spinner : public Object {
 public:
  void create() override;
  void step() override { angle = std::fmod(angle + 12, 360.f); }
};

/// Shows a line for two seconds.
class obj_text_shower : public Object {
 public:
  explicit obj_text_shower(std::string line) : text(std::move(line)) {}
  void create() override;
  void draw(Canvas& canvas) override;

  std::string text;
  float yy = 1;

 private:
  Timer life{this, &Object::destroy};
};

}  // namespace brevik
