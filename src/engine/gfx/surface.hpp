// Off-screen surfaces. The platform may discard them all between two frames; pictures are never discarded.
#pragma once

#include "engine/gfx/picture.hpp"

namespace brevik {

class Surface {
 public:
  /// One that does not exist.
  Surface() = default;
  /// Clear all over. `density` is pixels per unit; 0 takes the display's.
  explicit Surface(Vec2 size, float density = 0);
  Surface(Surface&&) = default;
  Surface& operator=(Surface&&) = default;

  /// False when it was never made, or has been discarded. Drawing into it, or drawing it, then does nothing.
  explicit operator bool() const;
  Vec2 size() const { return units; }
  /// Null unless it exists.
  std::shared_ptr<Texture> texture() const { return *this ? pixels : nullptr; }

  /// A lasting copy of all or a part of it, with the origin at the centre. Empty unless the surface exists.
  Picture snapshot() const { return snapshot(Rect::at({}, units)); }
  Picture snapshot(Rect part) const;

 private:
  std::shared_ptr<Texture> pixels;
  Vec2 units;
  float pixelsPerUnit = 1;
  int generation = 0;
};

/// The last frame drawn, opaque, with the origin at its centre. One of its units is a pixel of the port, so it covers
/// the view at 1 / `displayScale`. Empty while the frame surface does not exist.
Picture screenshot();

}  // namespace brevik
