/*
 * Helpers that draw an object with a rim, faded as one picture or without colour, along with a
 * scale pulse and a room's shared torch particles. The drawing helpers change a copy of the
 * object's look or the canvas state, and leave the object itself as it was. `Spring` does change
 * its object, by one small step of scale per call.
 */
#include "core/drawing.hpp"

#include "core/shaders.hpp"
#include "core/sprites.hpp"
#include "engine/world/world.hpp"

namespace brevik {

std::string withLineBreaks(std::string_view text) {
  std::string lines(text);
  std::ranges::replace(lines, '#', '\n');
  return lines;
}

void draw_text_outline_t(Canvas& canvas, Vec2 at, std::string_view text, Color color, Color outline, float scale,
                         float angle, const TextStyle& font) {
  const std::string lines = withLineBreaks(text);
  // Four copies in the outline colour go one unit out along the diagonals, and the text itself is
  // drawn last to cover their middle. The offset does not grow with `scale`.
  for (const Vec2 offset : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
    canvas.text(lines, at + offset, font, {both(scale), angle, outline});
  }
  canvas.text(lines, at, font, {both(scale), angle, color});
}

void drawOutline(Canvas& canvas, const Object& object, Color color, float radius, float alpha) {
  // A ring of copies gives the same rim as a copy at every offset, for a tenth of the pixels.
  const int copies = radius <= 0 ? 1 : radius <= 3 ? 8 : 12;
  Look flat = object.look();
  flat.tint = color;
  flat.alpha = alpha;
  const auto silhouette = canvas.use(shd_dohlp);
  for (int i = 0; i < copies; ++i) {
    // A radius of 3 puts eight copies 45 degrees apart at a distance of 3.3; a larger one uses
    // twelve, 30 degrees apart.
    object.drawSilhouette(canvas, object.pos + polar(radius * 1.1f, 360.f * float(i) / float(copies)), flat);
  }
}

void drawAsOne(Canvas& canvas, const Object& object, Surface& sheet, float margin) {
  if (object.alpha >= 1) return object.drawSelf(canvas);
  if (object.alpha <= 0) return;
  const Rect area = object.box().grown(margin);
  if (area.empty()) return;
  // A sheet too small either way is replaced by one with `margin` to spare, so slight growth needs
  // no new surface. An area of 200 by 100 with a margin of 40 gets 240 by 140.
  if (!sheet || sheet.size().x < area.width() || sheet.size().y < area.height()) {
    sheet = Surface(area.size() + both(margin));
  }
  {
    const auto inside = canvas.into(sheet, area.corner());
    // The sheet is reused, so it still holds the picture of an earlier frame.
    canvas.clear();
    Look whole = object.look();
    // The fade is applied once, when the sheet is laid down. At alpha 0.5, keeping the object's
    // own alpha here would fade it twice, to about 0.25.
    whole.alpha = 1;
    object.drawSelf(canvas, object.pos, whole);
  }
  canvas.draw(sheet, area.corner(), {.alpha = object.alpha});
}

void drawDesaturated(Canvas& canvas, const Object& object, float amount) {
  if (amount <= 0) return object.drawSelf(canvas);
  const auto grey = canvas.use(shd_desaturate, {{"f_amount", amount}});
  object.drawSelf(canvas);
}

void Spring::spring(Object& object) {
  constexpr float kStep = 0.025f;
  const auto moveToward = [&object](float target) {
    // The change is measured on x and added to both axes, so a difference between x and y is kept.
    const float change = approach(object.scale.x, target, kStep) - object.scale.x;
    object.scale += both(change);
  };
  // The tolerance absorbs rounding in the repeated steps, which could otherwise cost an extra
  // frame at a limit.
  const auto below = [&object](float limit) { return object.scale.x < limit - kTolerance; };
  const auto above = [&object](float limit) { return object.scale.x > limit + kTolerance; };
  if (pulse1) {
    if (above(0.9f)) moveToward(0.9f);
    if (!above(0.9f)) pulse = pulse1 = false;
  }
  if (pulse && !pulse1) {
    if (below(1.1f)) moveToward(1.1f);
    pulse1 = !below(1.1f);
  }
  if (!pulse && below(1)) moveToward(1);
}

void anim_set(Object& object, std::string_view animation, std::string_view skin) {
  object.play(animation);
  object.setSkin(skin);
}

void TorchParticles::create() {
  constexpr Color kYellow{255, 255, 0}, kOrange{255, 160, 64}, kRed{255, 0, 0};
  part_fire = particleType({.picture = builtinSprite("spr_fire"),
                            .frame = ParticleType::Frame::Random,
                            .size = {0.75, 1.75, -0.05},
                            .speed = {2, 10, -0.1},
                            .direction = {85, 95},
                            .orientation = {0, 360, 2},
                            .life = {25, 35},
                            .colors = {kYellow, kOrange, kRed},
                            .alphas = {1, 0.75, 0}});
  part_cinder = particleType({.picture = builtinSprite("spr_cinder"),
                              .frame = ParticleType::Frame::Random,
                              .size = {0.5, 0.75, -0.001},
                              .speed = {6, 8},
                              .direction = {85, 125, 0.01, 0.01},
                              .orientation = {0, 360, 0.05},
                              .life = {45, 75},
                              .colors = {kOrange, kRed},
                              .alphas = {1, 1, 0},
                              .additive = true});
}

// Torches share one system, so the particle types are set up once and not for each torch.
TorchParticles& init_particles() {
  auto* existing = first<TorchParticles>();
  return existing ? *existing : spawn<TorchParticles>();
}

}  // namespace brevik
