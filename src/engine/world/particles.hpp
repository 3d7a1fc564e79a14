// Particles: many small pictures that fly, fade and go without being objects of their own.
#pragma once

#include "engine/world/object.hpp"

namespace brevik {

struct ParticleType {
  /// Starts somewhere from `low` to `high`, gains `change` a frame, and sways by up to `wiggle` either way.
  struct Range {
    float low = 0;
    float high = low;
    float change = 0;
    float wiggle = 0;
  };
  enum class Frame { First, Random, OverLife };

  Picture picture;
  Frame frame = Frame::First;
  Range size{1};
  Range speed;
  Range direction;
  Range orientation;
  bool turnsWithMotion = false;  ///< the orientation counts from the direction
  float gravity = 0;             ///< downward
  Range life{30};
  std::vector<Color> colors{kWhite};  ///< spread evenly over the life
  std::vector<float> alphas{1};       ///< the same
  bool additive = false;
  bool renews = false;  ///< at its death, starts another where it died
};

/// Draws its particles at its own depth, oldest first; they go when it does.
class ParticleSystem : public Object {
 public:
  using Type = std::shared_ptr<const ParticleType>;

  void burst(const Type& type, Vec2 at, int count = 1) { burst(type, Rect::at(at, {}), count); }
  /// Spread evenly over a box, which may be a line or a point.
  void burst(const Type& type, Rect region, int count = 1);
  int size() const { return int(particles.size()); }
  void moveAll(Vec2 by);
  /// Drops the particles that have fallen past a height.
  void removeBelow(float y);

  void step() override;
  void draw(Canvas& canvas) override;

 private:
  struct Particle {
    Type type;
    Vec2 pos;
    float size, speed, direction, orientation;
    float phase;  ///< of its wiggle
    int frame;
    int life;
    int age = 0;
    float fall = 0;

    float swayed(float value, const ParticleType::Range& range) const;
  };

  static Particle born(const Type& type, Vec2 at);

  std::vector<Particle> particles;
};

inline ParticleSystem::Type particleType(ParticleType type) {
  return std::make_shared<const ParticleType>(std::move(type));
}

}  // namespace brevik
