// What changed in the window from one frame to the next, found from the two frames' own draw calls.
#pragma once

#include <deque>
#include <optional>

#include "engine/gfx/canvas.hpp"

namespace brevik {

/// Remembers the last frame shown in the window as the triangles it drew, in order, each with what it was drawn with,
/// and tells which of the window's pixels the next frame draws otherwise. The two frames' triangles are paired off in
/// order wherever they are the same; a pixel that no triangle left over from either frame touches is covered by the
/// same triangles, in the same order, in both, and so looks the same. Every frame begins by replacing the whole
/// picture (the room's own clear), so a part drawn again needs nothing of what was there before.
class WindowFrames {
 public:
  /// Boxes of the window's pixels, from its top left, that `frame` draws otherwise than the last frame shown; empty
  /// when it draws them all the same. `inside` is where the picture lies in the window. Unless `frame` is the same,
  /// it becomes the last frame shown.
  std::vector<Rect> changes(std::span<const Canvas::Drawn> frame, Rect inside);
  /// Boxes of pixels to draw for a frame of `changed` boxes, if the window holds the frame shown `age` frames ago;
  /// none for all of the window, bars and all. Remembers `changed` for the frames after.
  std::optional<std::vector<Rect>> toDraw(const std::vector<Rect>& changed, Rect inside, int age);
  /// The next frame is compared with nothing and changes everything, and so do those that find older ones.
  void forget();

 private:
  /// What a triangle is drawn with.
  struct Kind {
    uint64_t texture = 0;
    int textureDrawings = 0;
    const Shader* shader = nullptr;
    std::vector<Uniform> uniforms;
    uint64_t sampler = 0;
    int samplerDrawings = 0;
    Blend blend{};
    Writes writes{};
    bool shrunk = false;
    Rect area;
    bool operator==(const Kind&) const = default;
  };
  struct Triangle {
    uint64_t hash;
    uint32_t kind;
    std::array<Vertex, 3> corners;
    Rect box;  ///< the pixels it may touch
  };
  struct Frame {
    Rect inside;
    std::vector<Kind> kinds;
    std::vector<Triangle> triangles;
  };

  static std::optional<Frame> record(std::span<const Canvas::Drawn> frame, Rect inside);
  static std::vector<Rect> unmatched(const Frame& before, const Frame& now);

  std::optional<Frame> last;
  std::deque<std::vector<Rect>> shown;  ///< the changes of the frames shown, the last first
};

/// The pixels of the window that a triangle of `area` may touch, when that area is drawn over `inside`.
Rect pixelsOf(const std::array<Vertex, 3>& corners, Rect area, Rect inside);
/// Draws into the window what of `frame` touches `box`, and changes nothing outside it.
void drawInBox(Renderer& renderer, Vec2 port, std::span<const Canvas::Drawn> frame, Rect inside, Rect box);

}  // namespace brevik
