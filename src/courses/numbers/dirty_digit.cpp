/*
 * Takes a number from its clean picture through soiling, cleaning and a last shine. Once the
 * "show" animation has ended, a first wave is sent; while it covers the digit it calls soil(), and
 * its end sends for a tool. Tools sweep leaves in step() and paint on one shared mask, which
 * decides how much dirt and water draw() lets through. Snapshots kept as Pictures allow the layers
 * to be rebuilt when their surfaces are lost. towelDone() sends the final wave, and the stage
 * finishes once shine and praise are both over.
 */
#include "courses/numbers/dirty_digit.hpp"

#include <sstream>

#include "courses/numbers/clean_digit.hpp"
#include "engine/events.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/store/files.hpp"

namespace brevik {
namespace {

constexpr int kCoveringFrame = 26;
constexpr float kPaintRadius = 65;
constexpr float kSweepRadius = 80;
constexpr int kLeavesPerSweep = 8;

}  // namespace

// Reads pairs of coordinates until one fails to parse, so a trailing x without its y is dropped. A
// file that cannot be read counts as an empty one, and both end in missing().
std::vector<Vec2> strokePath(std::string_view number) {
  const std::string file = fmt::format("builtin/number_{}.path", number);
  std::istringstream in(files().read(file).value_or(""));
  std::vector<Vec2> points;
  for (Vec2 point; in >> point.x >> point.y;) points.push_back(point);
  if (points.empty()) missing("path", file);
  return points;
}

obj_leaf::obj_leaf(const Picture& leaves, float atDepth, Ref<ParticleSystem> air) : particles(std::move(air)) {
  setPicture(leaves);
  depth = atDepth;
  frameSpeed = 0;
  frame = float(randomInt(0, 1));
  angle = float(randomInt(0, 359));
  // The cast comes before the division, so a roll of 7 gives 0.7; dividing integers would leave
  // only 0 or 1.
  scale = both(float(randomInt(5, 10)) / 10);
}

void obj_leaf::removed() {
  if (!particles) return;
  particles->burst(particleType({.picture = picture(),
                                 .size = {scale.x},
                                 .speed = {10, 18},
                                 .direction = {1, 359},
                                 .gravity = 0.5f,
                                 .life = {10, 20},
                                 .alphas = {1, 0}}),
                   pos);
}

void obj_main::create() {
  depth = -1;
  leafParticles = spawn<ParticleSystem>();
  leafParticles->depth = depth - 1;
  num = shared().cur_num;
  path = strokePath(num);
  numbers = builtinSprite("numbers/" + num);
  dirt_0 = builtinSprite("dirt_0/" + num);
  water_0 = builtinSprite("water_0/" + num);
  // The mask and the layers take their size and corner from this rectangle, so area.corner() is
  // enough to paint into them in room coordinates.
  area = Rect::around(pos, numbers.size());
  setPicture(sprite("spr_number"));
  anim_set(*this, "show", num);
}

void obj_main::animationEnd(std::string_view ended) {
  if (ended == "show") {
    play("idle");
    untilWave.start(60_frames);
  } else if (ended == "idle_clear") {
    shone = true;
    if (!praised) return play("idle");
    for (auto& control : all<obj_control_learn2>()) control.finish();
  }
}

void obj_main::uncovered() {
  // Under the water the praise would have nothing to show.
  auto* fox = first<obj_fox_numbers_stage2>();
  if (!fox) return praiseHeard();
  fox->praise({this, &obj_main::praiseHeard});
}

// Shine and praise may end in either order, and the later one finishes the stage: here if the
// shine is already over, otherwise in animationEnd().
void obj_main::praiseHeard() {
  praised = true;
  if (!shone) return;
  for (auto& control : all<obj_control_learn2>()) control.finish();
}

void obj_main::sendWave() { spawn<obj_wave>(pos, *this, obj_wave::Mode::Dirtying); }

void obj_main::soil() {
  setPicture(numbers);
  digit = layerOf(dirt_0);
  digit2 = layerOf(water_0);
  // Dirt and water are saved at once, so they can be restored even if their surfaces are lost
  // before a tool has done anything.
  backUp();
  const Picture under = builtinSprite("spr_leaf2"), over = builtinSprite("spr_leaf1");
  for (const Vec2 point : path) {
    for (int i = 0; i < 12; ++i) {
      const Vec2 scatter{randomInt(-30, 30), randomInt(-20, 20)};
      // The first 8 of the 12 leaves at a point get depth - 1 and the other 4 get depth - 3: with
      // the digit at -1, that is -2 and, in front of those, -4.
      spawn<obj_leaf>(point + scatter, i < 8 ? under : over, depth - (i < 8 ? 1 : 3), leafParticles);
    }
  }
}

void obj_main::shine() {
  setPicture(sprite("spr_number"));
  anim_set(*this, "idle_clear", num);
}

void obj_main::step() {
  for (auto& tool : all<obj_lastik>()) {
    if (tool.job == kBroom) tool.angle = directionTo(pos, tool.pos) + tool.ygol;
    if (!tool.md && !(tool.init && tool.moving())) continue;
    for (int i = 0; i < kLeavesPerSweep; ++i) {
      // The search is repeated for each leaf, so one tool clears at most eight of them in a step.
      auto* leaf = nearest<obj_leaf>(tool.pos);
      if (leaf && distance(leaf->pos, tool.pos) < kSweepRadius) leaf->destroy();
    }
  }
}

void obj_main::paint(Vec2 at) {
  Canvas& canvas = graphics().canvas;
  const auto onMask = canvas.into(cream_surf_2, area.corner());
  canvas.circle(at, kPaintRadius, kWhite);
}

// Leaves an existing mask and its paint alone, whereas renewMask() starts an empty one regardless.
void obj_main::ensureMask() {
  if (!cream_surf_2) cream_surf_2 = Surface(area.size());
}

void obj_main::renewMask() {
  cream_surf_2 = Surface(area.size());
  // What the last tool painted must not come back as this tool's work when the surfaces are lost.
  spr_buffer = {};
}

void obj_main::brushDone() {
  digit = {};
  // The snapshot must go with the surface, or rebuildLostLayers() would take the dirt for lost and
  // bring it back.
  spr_buffer_digit1 = {};
  renewMask();
}

void obj_main::towelDone() {
  cream_surf_2 = {};
  digit2 = {};
  spr_buffer = spr_buffer_digit2 = {};
  spawn<obj_wave>(roomCentre(), *this, obj_wave::Mode::Final);
}

// A surface that is lost at this moment is skipped, so its previous snapshot stays available.
void obj_main::backUp() {
  if (cream_surf_2) spr_buffer = cream_surf_2.snapshot();
  if (digit) spr_buffer_digit1 = digit.snapshot();
  if (digit2) spr_buffer_digit2 = digit2.snapshot();
}

Surface obj_main::layerOf(const Picture& content, const Picture& erased) const {
  Surface layer(area.size());
  Canvas& canvas = graphics().canvas;
  const auto onLayer = canvas.into(layer, area.corner());
  canvas.draw(content, pos);
  const auto erasing = canvas.use(kBlendSubtract);
  canvas.draw(erased, pos);
  return layer;
}

void obj_main::rebuildLostLayers() {
  if (!cream_surf_2 && spr_buffer) cream_surf_2 = layerOf(spr_buffer);
  // Under the towel the paint marks where water has been wiped off, so it is subtracted. While
  // brushing, the water layer stays whole and the mask picks where it shows.
  if (!digit2 && spr_buffer_digit2) digit2 = layerOf(spr_buffer_digit2, stage == kTowel ? spr_buffer : Picture());
  if (digit || !spr_buffer_digit1) return;
  // The tools have made a new, empty mask by now, so the dirt layer itself takes in the water that was brushed on.
  digit = layerOf(spr_buffer_digit1, spr_buffer);
  const Surface brushed = layerOf(spr_buffer);
  Canvas& canvas = graphics().canvas;
  const auto onDirt = canvas.into(digit, area.corner());
  const auto whereBrushed = canvas.use(masked(sha_cream_iv, brushed, area.corner()));
  canvas.draw(spr_buffer_digit2, pos);
}

void obj_main::draw(Canvas& canvas) {
  drawSelf(canvas);
  rebuildLostLayers();
  if (!cream_surf_2) return;
  const auto drawThrough = [&](const Shader& shader, const Surface& layer) {
    const auto throughMask = canvas.use(masked(shader, cream_surf_2, area.corner()));
    canvas.draw(layer, area.corner());
  };
  // While brushing, water shows where the mask is painted and dirt where it is not. Under the
  // towel only the water is left, and paint removes it.
  if (stage > kBroom) drawThrough(stage == kBrush ? sha_cream_iv : sha_cream, digit2);
  if (stage < kTowel) drawThrough(sha_cream, digit);
}

void obj_wave::step() {
  if (!atFrame(kCoveringFrame) || !digit) return;
  mode == Mode::Dirtying ? digit->soil() : digit->shine();
}

void obj_wave::animationEnd(std::string_view) {
  destroy();
  if (!digit) return;
  mode == Mode::Dirtying ? sendToolToStart(*digit) : digit->uncovered();
}

}  // namespace brevik
