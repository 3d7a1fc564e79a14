/*
 * Shows a child's stored points as three arcs and lets pending ones be moved about before they are
 * saved. A counter asks the rainbow for a change and shows whatever setPending() grants, and the
 * arcs are rebuilt each time. Nothing reaches the profile until the rainbow is removed, when
 * stored and pending points are written together.
 */
#include "parental/statistics.hpp"

#include <fmt/core.h>

#include "audio/sounds.hpp"
#include "core/drawing.hpp"
#include "core/shaders.hpp"
#include "core/sprites.hpp"
#include "course/profiles.hpp"
#include "parental/profile_strip.hpp"

namespace brevik {
namespace {

struct Band {
  const char* key;
  Color color;
  float outer;
  float inner;
  Vec2 label;
};

// Each band's inner radius is the next one's outer radius, so the arcs touch. The labels are drawn
// at these places as they stand, while the arcs move with the rainbow's position.
constexpr Band kBandLooks[] = {{"sta0", {0, 196, 128}, 234, 187, {310, 448}},
                               {"sta1", {255, 206, 74}, 187, 139, {356, 448}},
                               {"sta2", {241, 138, 143}, 139, 89, {402, 448}}};
constexpr Vec2 kArchCentre{0, 102};
constexpr int kSegments = 1024;

// The figures are the page's only words, so they are set large enough to read at arm's length.
void drawFigure(Canvas& canvas, std::string_view text, Vec2 at, Color color = kWhite) {
  canvas.text(text, at, fnt_default, {.scale = both(0.6f), .tint = color});
}

}  // namespace

void obj_pc_rainbow::create() {
  setPicture(sprite("spr_rainbow"));
  guid = profile().text("guid");
  for (int band = 0; band < kBands; ++band) sta[band] = std::max(0, profile().integer(kBandLooks[band].key));
  // The fullest band plus all free points makes a whole arc. With 4, 7 and 2 stored and 3 free,
  // the scale is 10, and it stays so while points are moved.
  sta_max = std::ranges::max(sta) + free;
  buildBands();
}

int obj_pc_rainbow::setPending(int band, int points) {
  // The band's own pending points count as free again. With 3 free and 1, 1, 0 pending, asking 3
  // for the first band gives at most 3 - 2 + 1 = 2.
  nsta[band] = std::clamp(points, 0, free - used() + nsta[band]);
  buildBands();
  return nsta[band];
}

void obj_pc_rainbow::buildBands() {
  // The floor of 1 avoids a division by zero for a child without points when none are free.
  const auto segmentsOf = [this](int points) { return double(kSegments) * points / std::max(1, sta_max); };
  for (int band = 0; band < kBands; ++band) {
    const Band& look = kBandLooks[band];
    bands[band] = {Mesh::Kind::Strip};
    for (int segment = 0; segment < segmentsOf(sta[band] + nsta[band]); ++segment) {
      const float turn = 180 - 180 * float(segment) / kSegments;
      // Stored points are solid, and the pending ones that follow them are half transparent.
      const float opacity = segment < segmentsOf(sta[band]) ? 1 : 0.5f;
      for (const float radius : {look.outer, look.inner}) {
        bands[band].vertices.push_back(Vertex::of(pos + kArchCentre + polar(radius, turn), look.color, opacity));
      }
    }
  }
}

void obj_pc_rainbow::removed() {
  if (used() == 0) return;
  // The points are taken from the visit's allowance here, so a rainbow built later offers only
  // what is left.
  if (area) area->free_points -= used();
  // Another child may have become the current one since the page was built.
  const bool isCurrent = profile().text("guid") == guid;
  std::optional<Record> other = isCurrent ? std::nullopt : loadProfile(guid, 2);
  if (!isCurrent && !other) return;
  // For the current child this is the live record itself, so the new points show there as well as
  // in the saved profile.
  Record& child = isCurrent ? profile() : *other;
  for (int band = 0; band < kBands; ++band) child.set(kBandLooks[band].key, sta[band] + nsta[band]);
  saveProfile(child);
}

void obj_pc_rainbow::draw(Canvas& canvas) {
  drawSelf(canvas);
  for (int band = 0; band < kBands; ++band) {
    drawFigure(canvas, std::to_string(sta[band]), kBandLooks[band].label, kBandLooks[band].color);
  }
  const auto plain = canvas.use(shd_col_primitive);
  for (const Mesh& mesh : bands) canvas.draw(mesh);
}

void obj_pc_pmcont::create() { setPicture(sprite(fmt::format("spr_controller_{}", band))); }

void obj_pc_pmcont::pressed() {
  collapseProfileStrip();
  // The rainbow has the last word: a step below zero or beyond the free points leaves the count
  // where it was.
  if (rainbow) val = rainbow->setPending(band, mt_mouse.x < pos.x ? val - 1 : val + 1);
  snd(kClickSound);
}

void obj_pc_pmcont::draw(Canvas& canvas) {
  drawSelf(canvas);
  drawFigure(canvas, "-", pos - Vec2{80, 0});
  drawFigure(canvas, "+", pos + Vec2{80, 0});
  drawFigure(canvas, std::to_string(val), pos);
}

void obj_pc_foxhead::create() { setPicture(sprite("spr_head")); }

void obj_pc_foxhead::draw(Canvas& canvas) {
  drawSelf(canvas);
  if (val <= 0) return;
  const Vec2 balloon = pos + Vec2{120, 14};
  canvas.draw(sprite("spr_speech_balloon"), balloon);
  drawFigure(canvas, fmt::format("+{}", val), balloon, {64, 64, 64});
}

void obj_pc_an_auto::create() {
  setPicture(sprite("spr_btn_auto_1"));
  obj_btn::create();
}

void obj_pc_an_auto::activate() {
  automatic = !automatic;
  setPicture(sprite(automatic ? "spr_btn_auto_0" : "spr_btn_auto_1"));
}

}  // namespace brevik
