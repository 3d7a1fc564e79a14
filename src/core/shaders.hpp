// The game's shaders. Use one with `canvas.use(shd_desaturate, {{"f_amount", 0.5f}})`.
#pragma once

#include "engine/gfx/surface.hpp"

namespace brevik {

/// The picture's shape, filled with the tint.
extern const Shader shd_colf;
extern const Shader shd_dohlp;
/// Shades of grey: by "f_amount" from 0 to 1, and wholly and a little lighter.
extern const Shader shd_desaturate;
extern const Shader shd_desaturateL;
/// Fades a plain rectangle out toward its corners.
extern const Shader shd_back_circ;
/// Blurs along the step "v_ps", in texture coordinates.
extern const Shader shd_blur;
/// Only what lies inside the room rectangle "v_rect"; the smooth one fades out over "f_border" toward its right edge.
extern const Shader shd_rectCutOut;
extern const Shader shd_rectCutOutSmooth;
/// Plain vertex colours.
extern const Shader shd_col_primitive;
/// Bends a strip along the Bezier curve "v_p1" to "v_p4"; see `TexturedCurve`.
extern const Shader shd_textured_curve4p;
/// Colour within "f_iradius" of the room point "v_centr", none beyond "f_oradius" further out.
extern const Shader shd_colourCircle;
/// The warm, soft-edged light of a memory.
extern const Shader shd_way1_mov1;

// These read a mask; use them through `masked`.
/// Without colour where the mask is painted.
extern const Shader shd_greyMask;
/// Hidden where the mask is painted, and shown only there.
extern const Shader sha_cream;
extern const Shader sha_cream_iv;

/// One of the mask shaders, with `mask` lying in the room with its top left at `corner`.
Effect masked(const Shader& shader, const Surface& mask, Vec2 corner);

}  // namespace brevik
