// Two things drawn from vertex buffers: the nine-slice frame and the textured curve.
#pragma once

#include <optional>

#include "engine/gfx/canvas.hpp"

namespace brevik {

/// A rectangle of any size from a small picture: corners keep their size, edges and centre stretch.
struct UiFrame {
  bool builded = false;  ///< the buffer matches the fields
  int frame = 0;
  float b_left = 0, b_right = 0, b_top = 0, b_bot = 0;
  Rect area;
  Color col;
  float a = 1;
  Mesh buffer;
};

UiFrame create_uiframe(const Picture& picture, int frame, float left, float right, float top, float bottom);
/// The size is at least that of the borders.
void set_uiframe(UiFrame& frame, Vec2 corner, Vec2 size, Color color = kWhite, float alpha = 1);
void build_uiframe(UiFrame& frame);
void draw_uiframe(Canvas& canvas, UiFrame& frame);
/// Whether it was gone already.
bool delete_uiframe(std::optional<UiFrame>& frame);

/// A picture as a band that `shd_textured_curve4p` bends along a curve.
class TexturedCurve {
 public:
  void textured_curve_init4p(int segments, const Picture& picture);
  /// `shift` moves the band sideways off the curve.
  void draw_textured_curve4p(Canvas& canvas, const std::array<Vec2, 4>& points, float width, float shift,
                             float alpha = 1) const;
  void textured_curve_delete4p() { tc4p_v_buf = {}; }

 private:
  Mesh tc4p_v_buf;
};

}  // namespace brevik
