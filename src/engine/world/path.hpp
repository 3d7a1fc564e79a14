// A route through the room, straight or smooth, with a speed factor at each point.
#pragma once

#include <span>
#include <vector>

#include "engine/math.hpp"

namespace brevik {

class Path {
 public:
  struct Point {
    Vec2 at;
    float speed = 1;
  };
  enum class Shape { Straight, Smooth };

  /// A smooth path starts and ends on its end points and curves past the others.
  explicit Path(std::vector<Point> points, Shape shape = Shape::Straight);
  explicit Path(std::span<const Vec2> points, Shape shape = Shape::Straight);
  static Path line(Vec2 from, Vec2 to) { return Path(std::vector<Point>{{from}, {to}}); }

  float length() const { return reach.back(); }
  /// `along` is a distance from the start.
  Point at(float along) const;

 private:
  std::vector<Point> samples;
  std::vector<float> reach;  ///< the distance to each sample
};

}  // namespace brevik
