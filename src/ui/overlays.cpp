/*
 * Draws the effects that lie over a room. The frosted glass copies the frame drawn so far through
 * two blur passes on its own surfaces, and can keep the result while nothing has changed. The
 * snowfall fills the sky once, then a timer that restarts itself adds flakes along the top edge.
 * The debug line is removed by a timer started at its creation.
 */
#include "ui/overlays.hpp"

#include <fmt/core.h>

#include "core/drawing.hpp"
#include "core/shaders.hpp"
#include "core/sprites.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/world/world.hpp"

namespace brevik {
namespace {

/// Most flakes renew themselves, so a menu left open would otherwise turn into a blizzard, and a slow one.
constexpr int kMostFlakes = 500;

// Draws `source` into `target` through the blur shader. The step comes in pixels and is divided by
// the source's size, since the shader gets it as a fraction: 2 pixels on a source 512 wide is
// about 0.004. Where the source does not reach, the room's background colour remains.
void blurInto(Canvas& canvas, const Surface& target, const Surface& source, Vec2 corner, float scale, Vec2 step) {
  const auto inside = canvas.into(target);
  canvas.clear(world().background, 1);
  const auto colorOnly = canvas.use(Writes::ColorOnly);
  const auto replacing = canvas.use(kBlendCopy);
  const auto blurred = canvas.use(shd_blur, {{"v_ps", Vec2{step.x / source.size().x, step.y / source.size().y}}});
  canvas.draw(source, corner, {.scale = both(scale)});
}

}  // namespace

void obj_blur_rect::draw(Canvas& canvas) {
  const Surface& frameSoFar = graphics().frameSurface();
  if (!frameSoFar) return;
  bool remade = false;
  for (Surface* work : {&surf1, &surf2}) {
    // A surface of the right size is kept. A new one has nothing in it yet, so `remade` forces the
    // blur even over a still room.
    if (*work && work->size() == size) continue;
    *work = Surface(size, 1);
    remade = true;
  }
  const Made now{pos, size, view().corner(), graphics().port, brad};
  if (remade || !overStill || now != made) {
    // The frame is shifted so that the card's corner falls on the surface's origin: with the view
    // at (0, 0) and the card at (100, 50) it is drawn at (-100, -50). Dividing by the density
    // turns its pixels into room units. The second pass steps along the other diagonal, so
    // together they spread both ways.
    blurInto(canvas, surf1, frameSoFar, view().corner() - pos, 1 / graphics().density(), {brad, brad});
    blurInto(canvas, surf2, surf1, {}, 1, {brad, -brad});
    if (corner > 0) roundOff(canvas);
    made = now;
  }
  // A rounded card is blended, so that its cleared corners let the room show. A square one has
  // none and simply replaces what is under it. The tint is laid on at every draw, so it can change
  // without a new blur.
  if (corner > 0) {
    canvas.draw(surf2, pos);
    canvas.roundedRect(Rect::at(pos, size), corner, tint, alpha);
    return;
  }
  {
    const auto replacing = canvas.use(kBlendCopy);
    canvas.draw(surf2, pos);
  }
  canvas.rect(Rect::at(pos, size), tint, alpha);
}

void obj_blur_rect::roundOff(Canvas& canvas) {
  // The first pass is spent once the second is made, so it holds the card's shape, which then cuts the corners off
  // the blur: what lies outside them is left clear.
  {
    const auto inside = canvas.into(surf1);
    canvas.clear();
    canvas.roundedRect(Rect::at({}, size), corner, kWhite);
  }
  const auto inside = canvas.into(surf2);
  // What is already in `surf2` is multiplied by the shape's alpha: 1 inside keeps the blur, 0
  // outside clears it, and values between soften the edge.
  const auto cutting = canvas.use(Blend{Blend::Zero, Blend::SrcAlpha});
  canvas.draw(surf1, {});
}

// The sky reaches 50 units past the view on each side, so flakes come and go out of sight. Kinds 1
// to 3 renew themselves; the fourth does not, but lives longer and fades to a tenth. Each kind
// starts with 50 over the whole sky, 200 in all.
void obj_snowfall::create() {
  depth = 99;
  sky = {view().left - 50, view().top - 50, view().right + 50, view().bottom + 50};
  for (int kind = 1; kind <= 4; ++kind) {
    const bool lingers = kind == 4;
    flakes.push_back(particleType({.picture = builtinSprite(fmt::format("spr_snowflake_{}", kind)),
                                   .frame = lingers ? ParticleType::Frame::Random : ParticleType::Frame::OverLife,
                                   .size = {0.25, lingers ? 0.35f : 0.25f},
                                   .speed = {0.5, 1},
                                   .direction = {270, 270, 0, 10},
                                   .orientation = {0, 359, lingers ? 0.f : 1.f},
                                   .turnsWithMotion = true,
                                   .life = lingers ? ParticleType::Range{300, 600} : ParticleType::Range{90},
                                   .alphas = {1, 1, lingers ? 0.1f : 1},
                                   .additive = true,
                                   .renews = !lingers}));
    burst(flakes.back(), sky, 50);
  }
  more.start(1_frames);
}

// Flakes below the sky are removed first, so they don't count toward the limit. The limit is
// tested again for each kind, since the burst before may have reached it. The timer has to be
// started again here, or the snow would get no more additions.
void obj_snowfall::addFlakes() {
  removeBelow(sky.bottom);
  for (const Type& flake : flakes) {
    if (size() < kMostFlakes) burst(flake, {sky.left, sky.top, sky.right, sky.top});
  }
  more.start(10_frames);
}

void obj_spinner::create() { setPicture(builtinSprite("spr_spinner")); }

void obj_text_shower::create() {
  depth = -9999;
  life.start(60_frames);
}

void obj_text_shower::draw(Canvas& canvas) {
  canvas.text(text, {roomSize().x / 2, yy}, {fnt_default.size, {0.5, 0}, 200}, {.scale = both(0.3f)});
}

}  // namespace brevik
