// Turns drawings into pixels.
#pragma once

#include "engine/gfx/image.hpp"
#include "svg.hpp"

namespace bake {

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

/// Measures what `fitted` left open. The functions below want drawings that have been through this.
Markup settled(const Markup& drawing);
/// The box around all that shows. Throws when nothing does.
Box boundsOf(const Markup& drawing);
brevik::Image render(const Markup& drawing, Box view, int width, int height);

brevik::Image blankImage(int width, int height);
/// The box around the pixels that are not clear.
PixelBox inkOf(const brevik::Image& image);
/// Copies `part` of `from` to (x, y). Where `part` reaches outside `from`, the edge repeats.
void copyPixels(const brevik::Image& from, PixelBox part, brevik::Image& to, int x, int y);
/// Swaps red and blue: cairo keeps its pixels as BGRA.
void swapRedAndBlue(brevik::Image& image);

}  // namespace bake
