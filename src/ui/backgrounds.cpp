/*
 * Paints the tiled background in layers and picks the colours course's background. The fill goes
 * down first, then a white layer through a shader, then the pattern, so each shows through the one
 * above. The picture choice rests on the shared course state and runs when `perColour` fires.
 */
#include "ui/backgrounds.hpp"

#include <fmt/core.h>

#include "core/colours.hpp"
#include "core/shaders.hpp"
#include "core/shared.hpp"
#include "core/sprites.hpp"

namespace brevik {

void obj_background_tiled::drawWithFill(Canvas& canvas, float fillAlpha) const {
  canvas.fill(color, fillAlpha);
  {
    // The inner block ends the shader's use before the tiles are drawn, so they are drawn without
    // it.
    const auto radial = canvas.use(shd_back_circ);
    canvas.fill(kWhite, 0.44f);
  }
  canvas.drawTiled(picture(), pos, look());
}

void obj_background::showColour() {
  const int colour = shared().current_color;
  // If a condition fails, the present picture stays. The range test also keeps the name below
  // within the numbered pictures: they count from 1, so colour 0 takes "spr_col_learn_bg_1".
  if (shared().cur_learn != Course::Colours || shared().col_fons != 1 || colour < 0 || colour >= kColourCount) return;
  setPicture(sprite(fmt::format("spr_col_learn_bg_{}", colour + 1)));
}

}  // namespace brevik
