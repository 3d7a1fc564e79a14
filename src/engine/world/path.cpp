/*
 * Turns a few given points into a chain of samples with the running distance to each, so that
 * place and speed can be looked up by distance travelled. Bends are worked out once, at
 * construction; a lookup only blends two neighbouring samples.
 */
#include "engine/world/path.hpp"

namespace brevik {
namespace {

using Point = Path::Point;

constexpr int kStepsPerBend = 32;

Point between(const Point& a, const Point& b, float t) { return {mix(a.at, b.at, t), mix(a.speed, b.speed, t)}; }

/// Rounds each inner point with a parabola between the middles of its two sides.
std::vector<Point> smoothed(const std::vector<Point>& points) {
  std::vector<Point> curve{points.front()};
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Point from = curve.back();
    // Each bend but the last ends halfway to the next point, where the next bend begins, so the
    // pieces join.
    const Point to = i + 2 == points.size() ? points.back() : between(points[i], points[i + 1], 0.5f);
    for (int step = 1; step <= kStepsPerBend; ++step) {
      const float t = float(step) / kStepsPerBend;
      curve.push_back(between(between(from, points[i], t), between(points[i], to, t), t));
    }
  }
  return curve;
}

std::vector<Point> atFullSpeed(std::span<const Vec2> places) {
  std::vector<Point> points;
  for (const Vec2 at : places) points.push_back({at});
  return points;
}

}  // namespace

Path::Path(std::vector<Point> points, Shape shape)
    : samples(shape == Shape::Smooth && points.size() > 2 ? smoothed(points) : std::move(points)), reach{0} {
  if (samples.empty()) samples.emplace_back();
  for (size_t i = 1; i < samples.size(); ++i)
    reach.push_back(reach.back() + distance(samples[i - 1].at, samples[i].at));
}

Path::Path(std::span<const Vec2> points, Shape shape) : Path(atFullSpeed(points), shape) {}

// The sample found lies strictly beyond `along`, so the divisor is never zero, even where points
// coincide. With reaches 0, 10 and 30, 15 gives a quarter of the second side.
Path::Point Path::at(float along) const {
  const size_t next = std::ranges::upper_bound(reach, along) - reach.begin();
  if (next == 0) return samples.front();
  if (next == reach.size()) return samples.back();
  return between(samples[next - 1], samples[next], (along - reach[next - 1]) / (reach[next] - reach[next - 1]));
}

}  // namespace brevik
