/*
 * Holds the sources of the game's shaders and binds a mask to those that need one. Shared pieces
 * of GLSL are macros, which the compiler joins to the neighbouring string literals. `masked`
 * supplies the rectangle and the sampler that `MASK` declares.
 */
#include "core/shaders.hpp"

// The weights add up to 1, so white stays white.
#define GREY "vec3 grey(vec4 c) { return vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))); }\n"
#define FLAT "void main() { gl_FragColor = v_color * BASE.a; }"
// Turns a room position into mask coordinates: the rectangle's top left becomes 0, 0 and its
// bottom right 1, 1.
#define MASK(sampler)            \
  "uniform sampler2D " sampler   \
  "; uniform vec4 v_maskRect;\n" \
  "float painted() { return texture2D(" sampler ", (v_pos - v_maskRect.xy) / (v_maskRect.zw - v_maskRect.xy)).a; }\n"

namespace brevik {

const Shader shd_colf{"shd_colf", FLAT};
const Shader shd_dohlp{"shd_dohlp", FLAT};

const Shader shd_desaturate{"shd_desaturate", GREY R"(
uniform float f_amount;
void main() {
  vec4 c = BASE * v_color;
  gl_FragColor = vec4(mix(c.rgb, grey(c), clamp(f_amount, 0.0, 1.0)), c.a);
})"};

// Mixes in 15% of white, written as `vec3(c.a)` so that transparent parts gain no light.
const Shader shd_desaturateL{"shd_desaturateL", GREY R"(
void main() {
  vec4 c = BASE * v_color;
  gl_FragColor = vec4(mix(grey(c), vec3(c.a), 0.15), c.a);
})"};

// The factor is 1.45 in the middle, 0.9 halfway along an edge and 0.35 in a corner.
const Shader shd_back_circ{"shd_back_circ", R"(
void main() {
  vec2 off = v_uv - 0.5;
  gl_FragColor = v_color * (1.45 - 2.2 * dot(off, off));
})"};

// The weights add up to 1 (0.26 + 2 * 0.23 + 2 * 0.14), so the brightness is kept.
const Shader shd_blur{"shd_blur", R"(
uniform vec2 v_ps;
vec4 pair(float away) { return texture2D(s_base, v_uv + v_ps * away) + texture2D(s_base, v_uv - v_ps * away); }
void main() { gl_FragColor = (BASE * 0.26 + pair(1.4) * 0.23 + pair(3.0) * 0.14) * v_color; })"};

const Shader shd_rectCutOut{"shd_rectCutOut", R"(
uniform vec4 v_rect;
void main() {
  vec2 inside = step(v_rect.xy, v_pos) * step(v_pos, v_rect.zw);
  gl_FragColor = BASE * v_color * inside.x * inside.y;
})"};

// Reaches zero at the right edge and full strength `f_border` to the left of it.
const Shader shd_rectCutOutSmooth{"shd_rectCutOutSmooth", R"(
uniform vec4 v_rect;
uniform float f_border;
void main() {
  vec2 inside = step(v_rect.xy, v_pos) * step(v_pos, v_rect.zw);
  gl_FragColor = BASE * v_color * inside.x * inside.y * smoothstep(0.0, f_border, v_rect.z - v_pos.x);
})"};

const Shader shd_col_primitive{"shd_col_primitive", "void main() { gl_FragColor = v_color; }"};

// `strip.x` runs along the curve and `strip.y` across it. The small offset keeps `normalize` from
// getting a zero vector where points coincide.
const Shader shd_textured_curve4p{"shd_textured_curve4p", R"(
uniform float f_alpha;
void main() { gl_FragColor = BASE * f_alpha; })",
                                  R"(
uniform vec2 v_p1, v_p2, v_p3, v_p4;
uniform float f_width, f_shift;
vec2 place(vec2 strip) {
  float t = strip.x;
  vec2 middle = mix(v_p2, v_p3, t);
  vec2 from = mix(mix(v_p1, v_p2, t), middle, t);
  vec2 to = mix(middle, mix(v_p3, v_p4, t), t);
  vec2 along = normalize(to - from + vec2(0.0001, 0.0));
  return mix(from, to, t) + vec2(along.y, -along.x) * ((strip.y - 0.5) * f_width + f_shift);
})"};

// With radii of 100 and 50, colour is full up to 100 and gone from 150.
const Shader shd_colourCircle{"shd_colourCircle", GREY R"(
uniform vec2 v_centr;
uniform float f_iradius, f_oradius;
void main() {
  vec4 c = BASE * v_color;
  gl_FragColor = vec4(mix(c.rgb, grey(c), smoothstep(f_iradius, f_iradius + f_oradius, distance(v_pos, v_centr))), c.a);
})"};

// The tint grows from nothing at 512, 256 to 0.28 at the point 0, 0.
const Shader shd_way1_mov1{"shd_way1_mov1", R"(
void main() {
  vec4 c = BASE * v_color;
  vec2 off = (v_pos - vec2(512.0, 256.0)) / 640.0;
  gl_FragColor = vec4(mix(c.rgb, vec3(1.0, 0.95, 0.82) * c.a, 0.35 * dot(off, off)), c.a);
})"};

const Shader shd_greyMask{"shd_greyMask", GREY MASK("s_mask") R"(
void main() {
  vec4 c = BASE * v_color;
  gl_FragColor = vec4(mix(c.rgb, grey(c), painted()), c.a);
})"};

const Shader sha_cream{"sha_cream", MASK("s_tex") "void main() { gl_FragColor = BASE * v_color * (1.0 - painted()); }"};
const Shader sha_cream_iv{"sha_cream_iv", MASK("s_tex") "void main() { gl_FragColor = BASE * v_color * painted(); }"};

// The shader is recognised by its address, and the effect keeps that pointer, so pass one of the
// globals and not a copy. A new mask shader must name its sampler "s_tex" or be added to the test.
Effect masked(const Shader& shader, const Surface& mask, Vec2 corner) {
  return {&shader,
          {{"v_maskRect", Rect::at(corner, mask.size())}},
          &shader == &shd_greyMask ? "s_mask" : "s_tex",
          mask.texture()};
}

}  // namespace brevik
