/*
 * Draws a nine-part frame and a bent band from meshes that are kept between draws. Setting a frame
 * clears `builded`, and the next draw rebuilds its mesh before using it. The band's mesh holds
 * places along and across it, while the curve's points, width and shift go to the shader at draw
 * time, so one mesh serves curves of different shapes.
 */
#include "core/frames.hpp"

#include <utility>

#include "core/shaders.hpp"

namespace brevik {
namespace {

constexpr float kLargestFrame = 65536;
/// At 0 exactly a curve whose first two points meet has no direction.
constexpr float kCurveStart = 1 / 2048.f;

// The same borders cut both the picture and the area on screen. A width of 100 with borders of 10
// and 20 is cut at 0, 10, 80 and 100. `column` and `row` run from 0 to 2, as the next edge is read
// too.
Rect cell(const UiFrame& frame, Rect whole, int column, int row) {
  const float xs[] = {whole.left, whole.left + frame.b_left, whole.right - frame.b_right, whole.right};
  const float ys[] = {whole.top, whole.top + frame.b_top, whole.bottom - frame.b_bot, whole.bottom};
  return {xs[column], ys[row], xs[column + 1], ys[row + 1]};
}

}  // namespace

// The area starts at the size of the borders alone, which leaves the middle parts empty until
// `set_uiframe` gives a larger one.
UiFrame create_uiframe(const Picture& picture, int frame, float left, float right, float top, float bottom) {
  return {false, frame, left, right, top, bottom, {0, 0, left + right, top + bottom}, kWhite, 1, {.picture = picture}};
}

void set_uiframe(UiFrame& frame, Vec2 corner, Vec2 size, Color color, float alpha) {
  // `std::clamp` needs its lower bound to be no greater than its upper, so two opposite borders
  // together must not exceed `kLargestFrame`.
  frame.area = Rect::at(corner, {std::clamp(size.x, frame.b_left + frame.b_right, kLargestFrame),
                                 std::clamp(size.y, frame.b_top + frame.b_bot, kLargestFrame)});
  frame.col = color;
  frame.a = alpha;
  // Code that changes the fields directly must clear this as well, or the old mesh is drawn again.
  frame.builded = false;
}

void build_uiframe(UiFrame& frame) {
  frame.buffer.vertices.clear();
  const Rect source = Rect::at({}, frame.buffer.picture.size());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      frame.buffer.addPart(cell(frame, source, column, row), cell(frame, frame.area, column, row), frame.col, frame.a,
                           frame.frame);
    }
  }
  frame.builded = true;
}

void draw_uiframe(Canvas& canvas, UiFrame& frame) {
  if (!frame.builded) build_uiframe(frame);
  canvas.draw(frame.buffer);
}

bool delete_uiframe(std::optional<UiFrame>& frame) { return !std::exchange(frame, std::nullopt); }

// `segments` counts the cross-sections, with two vertices to each: 5 gives ten vertices and four
// quads, at t = 0, 0.25, 0.5, 0.75 and 1.
void TexturedCurve::textured_curve_init4p(int segments, const Picture& picture) {
  tc4p_v_buf = {Mesh::Kind::Strip, {}, picture};
  const Rect uv = picture.uv();
  for (int i = 0; i < segments; ++i) {
    // The lower bound of 1 avoids a division by zero when there is a single segment.
    const float t = float(i) / float(std::max(1, segments - 1));
    // The texture uses the plain `t`, so the picture still begins at its very edge although the
    // first position is nudged to `kCurveStart`.
    const float u = mix(uv.left, uv.right, t);
    tc4p_v_buf.vertices.push_back(Vertex::of({std::max(t, kCurveStart), 0}, kWhite, 1, {u, uv.bottom}));
    tc4p_v_buf.vertices.push_back(Vertex::of({std::max(t, kCurveStart), 1}, kWhite, 1, {u, uv.top}));
  }
}

void TexturedCurve::draw_textured_curve4p(Canvas& canvas, const std::array<Vec2, 4>& points, float width, float shift,
                                          float alpha) const {
  const auto bent = canvas.use(shd_textured_curve4p, {{"f_alpha", alpha},
                                                      {"v_p1", points[0]},
                                                      {"v_p2", points[1]},
                                                      {"v_p3", points[2]},
                                                      {"v_p4", points[3]},
                                                      {"f_width", width},
                                                      {"f_shift", shift}});
  canvas.draw(tc4p_v_buf);
}

}  // namespace brevik
