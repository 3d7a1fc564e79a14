// Points, boxes, colours and the little arithmetic that animation needs.
// y grows downward; angles are degrees, counter-clockwise on the screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brevik {

inline constexpr float kPi = 3.14159265358979f;

/// Values that differ by less than this differ by rounding alone.
inline constexpr float kTolerance = 1e-4f;

// Compares both differences, which does without an absolute value; a difference of exactly the
// tolerance does not count as near.
constexpr bool nearly(float a, float b) { return a - b < kTolerance && b - a < kTolerance; }

/// `value` moved by `step` toward `target`, landing on it exactly.
constexpr float approach(float value, float target, float step) {
  // `step` is a distance, not a signed change. From 0.95 toward 1 by 0.1 gives 1, not 1.05, and a
  // remainder within the tolerance is skipped too, so no tiny last step is left over.
  if (value < target) return value + step > target - kTolerance ? target : value + step;
  return value - step < target + kTolerance ? target : value - step;
}

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any mix of number types: {1, 0.5} would otherwise be refused, as braces allow no
  // narrowing to float.
  template <class X, class Y>
  constexpr Vec2(X across, Y down) : x(static_cast<float>(across)), y(static_cast<float>(down)) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }
  // Compares exactly, without the tolerance that `nearly` grants.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

/// The same scale in both directions.
constexpr Vec2 both(float k) { return {k, k}; }
// `t` is not held to 0..1: mix(10, 20, 1.5) gives 25.
constexpr float mix(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr float radians(float angle) { return angle * kPi / 180; }
inline float distance(Vec2 a, Vec2 b) { return (b - a).length(); }

/// From 0 up to 360; 90 is straight up.
inline float directionTo(Vec2 from, Vec2 to) {
  // The y difference is taken the other way round because y grows downward: a target straight
  // above gives 90.
  const float angle = std::atan2(from.y - to.y, to.x - from.x) * 180 / kPi;
  // atan2 gives -180 to 180, so straight down arrives as -90 and leaves as 270.
  return angle < 0 ? angle + 360 : angle;
}
inline Vec2 polar(float length, float angle) {
  // The minus turns a counter-clockwise angle into screen coordinates, matching directionTo.
  return {length * std::cos(radians(angle)), -length * std::sin(radians(angle))};
}
/// `a - b`, folded into -180..180.
inline float angleDifference(float a, float b) { return std::remainder(a - b, 360.0f); }

struct Rect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Rect at(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  // Centre (10, 10) and size (4, 6) give left 8, top 7, right 12, bottom 13.
  static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

  constexpr float width() const { return right - left; }
  constexpr float height() const { return bottom - top; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 corner() const { return {left, top}; }
  constexpr Vec2 centre() const { return corner() + size() / 2; }
  constexpr bool empty() const { return right <= left || bottom <= top; }
  constexpr bool contains(Vec2 p) const {
    // Points on all four edges count as inside, but a box without width or height contains
    // nothing.
    return !empty() && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  constexpr Rect moved(Vec2 by) const { return at(corner() + by, size()); }
  constexpr Rect grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
  constexpr Rect intersection(Rect o) const {
    // Boxes that lie apart give crossed edges: 0..10 and 20..30 give left 20, right 10. empty()
    // recognises that, and overlaps() relies on it, so boxes that merely touch do not overlap.
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  }
  constexpr bool overlaps(Rect o) const { return !intersection(o).empty(); }
  constexpr Rect joined(Rect o) const {
    // An empty box adds nothing. Without this a default box would stretch the result to the
    // origin.
    if (empty() || o.empty()) return empty() ? o : *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// p -> (a x + c y, b x + d y) + offset
struct Affine {
  // The defaults leave every point where it is.
  float a = 1, b = 0, c = 0, d = 1;
  Vec2 offset;

  /// Scales, then turns, then moves.
  static Affine of(Vec2 at, Vec2 scale = {1, 1}, float angle = 0) {
    if (angle == 0) return {scale.x, 0, 0, scale.y, at};
    const Vec2 turn = polar(1, angle);
    // `turn` is (cos, -sin). At 90 degrees and scale 1 it is (0, -1), which sends the point (1, 0)
    // to (0, -1), up the screen. Each scale multiplies a whole column, so it acts before the turn.
    return {turn.x * scale.x, turn.y * scale.x, -turn.y * scale.y, turn.x * scale.y, at};
  }
  constexpr Vec2 operator*(Vec2 p) const { return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y}; }
  constexpr Affine operator*(const Affine& o) const {
    // The right-hand transform acts first: (A * B) * p is A * (B * p). Swapping the two changes
    // the result.
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, *this * o.offset};
  }
  // The factor by which areas grow, negative for a mirrored transform; 0 means flattened, which
  // cannot be undone.
  constexpr float determinant() const { return a * d - b * c; }
  /// Only for a determinant other than 0.
  constexpr Affine inverse() const {
    const float k = 1 / determinant();
    // The offset starts at zero so that the next line applies the linear part alone. For scale 2
    // and offset (10, 0), the inverse has scale 0.5 and offset (-5, 0), which takes x = 12 back to
    // 1.
    Affine back{d * k, -b * k, -c * k, a * k, {}};
    back.offset = -(back * offset);
    return back;
  }
  /// The upright box around a transformed box.
  constexpr Rect bounds(Rect r) const {
    // From the transformed corner `p`, the edges `u` and `v` reach all four corners. Their
    // negative parts push out the left and top, their positive parts the right and bottom. A 4 by
    // 2 box at the origin turned by 90 degrees has u = (0, -4) and v = (2, 0), giving 0, -4, 2, 0.
    const Vec2 p = *this * r.corner();
    const Vec2 u = Vec2{a, b} * r.width();
    const Vec2 v = Vec2{c, d} * r.height();
    return {p.x + std::min(u.x, 0.f) + std::min(v.x, 0.f), p.y + std::min(u.y, 0.f) + std::min(v.y, 0.f),
            p.x + std::max(u.x, 0.f) + std::max(v.x, 0.f), p.y + std::max(u.y, 0.f) + std::max(v.y, 0.f)};
  }
};

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  /// From 0xRRGGBB.
  static constexpr Color hex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}; }
  constexpr Color operator*(Color o) const {
    // White leaves a colour unchanged and black gives black. Fractions are dropped: 128 * 128 /
    // 255 becomes 64.
    return {uint8_t(r * o.r / 255), uint8_t(g * o.g / 255), uint8_t(b * o.b / 255)};
  }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

constexpr Color mix(Color a, Color b, float t) {
  // The clamp lets `t` run past 0..1 without wrapping the byte, and the 0.5 rounds: halfway from 0
  // to 255 is 127.5, stored as 128.
  const auto channel = [t](float from, float to) { return uint8_t(std::clamp(mix(from, to, t), 0.f, 255.f) + 0.5f); };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

}  // namespace brevik
