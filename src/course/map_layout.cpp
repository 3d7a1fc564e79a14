/*
 * Works out the looks and positions of a course map from its course and seed. mapStyle gives the
 * seed and width, levelStops strings the stops out in a zigzag, and patchesOf picks what lies
 * under each button. roadPoints is the one shape of road: roadStrip builds its mesh from it, and
 * the map uses it again to clear plants and to walk the fox.
 */
#include "course/map_layout.hpp"

#include "core/noise.hpp"
#include "core/sprites.hpp"

namespace brevik {
namespace {

constexpr float kRoadHalfWidth = 14;

/// From red + 256 green + 65536 blue.
constexpr Color packed(uint32_t value) { return {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16)}; }

struct OwnPatch {
  std::string_view id;
  const char* picture;  ///< none: the shadow spot
  Vec2 offset;
  float depth = 1;
};

// clang-format off
constexpr OwnPatch kOwnPatches[] = {
    {"way1",   "spr_mc_ground_3", {-10, -24}},
    {"col_3",  "spr_mc_ground_3", {0, -44}},
    {"col_9",  "spr_mc_sea_1",    {-10, -60}},
    {"col_10", "spr_mc_ground_3", {0, -54}, 2},   {"col_10", nullptr},
    {"col_11", "spr_mc_ground_1", {0, -64}},
    {"col_12", "spr_mc_ground_3", {0, -54}, 2},   {"col_12", nullptr},
    {"col_13", "spr_mc_ground_1", {0, -94}, 2},   {"col_13", nullptr},
    {"col_15", "spr_mc_ground_3", {-25, -60}},
    {"col_16", "spr_mc_ground_3", {-32, -110}},
    {"col_25", "spr_mc_ground_3", {-6, -82}},
    {"col_27", "spr_mc_sea_2",    {-80, -60}, 2}, {"col_27", "spr_mc_ground_3", {-40, -16}},
    {"col_28", "spr_mc_ground_3", {24, -100}},
    {"rep9",   "spr_mc_ground_1", {4, -55}}};
// clang-format on

}  // namespace

MapStyle mapStyle(Course course) {
  // Unpacks to red 0, green 120 and blue 61, as 256 * 120 + 65536 * 61 = 4028416.
  constexpr Color kLocked = packed(4028416);
  switch (course) {
    case Course::Shapes:
      return {packed(2133096), packed(45448), kLocked, 12138, 228};
    case Course::Emotions:
      return {packed(4563548), packed(5488500), kLocked, 4480, 1337};
    case Course::Numbers:
      // Desktop lists eleven more levels in this course, so its map is wider.
      return {packed(15843666), packed(15843666), packed(15566612), build() == Build::Desktop ? 12500.f : 7500.f, 1000};
    default:
      return {packed(3907418), packed(5359736), kLocked, 17850, 1488};
  }
}

std::vector<Vec2> levelStops(int count, int seed, double startX) {
  std::vector<Vec2> stops;
  for (int i = 0; i < count; ++i) {
    // The step is added before the stop is placed. With all noise at 0, a start of -160 gives
    // stops at x 190, 540 and 890, and y 432, 292 and 432.
    startX += 350 + val_noise(-50, 90, i, seed);
    stops.emplace_back(startX, 432 - 140 * (i % 2) + nx_noise(9 * i, 1, -80, 20, seed));
  }
  return stops;
}

std::vector<Patch> patchesOf(std::string_view id, int index, int seed) {
  const Patch spot{noise(7 * index, seed) < 0 ? "spr_mc_spot_1" : "spr_mc_spot_2", {}, 1, true};
  std::vector<Patch> patches;
  for (const OwnPatch& own : kOwnPatches) {
    // Rows replace the default spot, so an id that still wants its shadow has a row with no
    // picture: "col_10" gets the ground at depth 2, then the spot at 1. Rows of one id must run
    // from far to near.
    if (own.id == id) patches.push_back(own.picture ? Patch{own.picture, own.offset, own.depth} : spot);
  }
  return patches.empty() ? std::vector{spot} : patches;
}

std::array<Vec2, 9> roadPoints(Vec2 from, Vec2 to) {
  std::array<Vec2, 9> points;
  for (int k = 0; k < 9; ++k) points[k] = from + (to - from) * Vec2{k / 8.0, qcurve(k / 8.0)};
  return points;
}

Mesh roadStrip(Vec2 from, Vec2 to) {
  Mesh strip{Mesh::Kind::Strip, {}, builtinSprite("spr_road")};
  Rect uv = strip.picture.uv(shared().cur_learn == Course::Numbers ? 1 : 0);
  // Half a texel in from each end, or the next frame of the strip bleeds into the joins between two roads.
  const auto& pages = strip.picture.art().pages;
  const float halfTexel = pages.empty() ? 0 : 0.5f / pages.front().pixels()->size().x;
  uv = {uv.left + halfTexel, uv.top, uv.right - halfTexel, uv.bottom};
  const auto points = roadPoints(from, to);
  for (int k = 0; k < 9; ++k) {
    // The first point has none before it, so its edge is set as if the road ran straight along x.
    const Vec2 right = polar(kRoadHalfWidth, (k == 0 ? 0 : directionTo(points[k - 1], points[k])) - 90);
    const float u = mix(uv.left, uv.right, float(k) / 8);
    strip.vertices.push_back(Vertex::of(points[k] + right, kWhite, 1, {u, uv.top}));
    strip.vertices.push_back(Vertex::of(points[k] - right, kWhite, 1, {u, uv.bottom}));
  }
  return strip;
}

Picture travellerPicture() { return sprite(shared().cur_learn == Course::Numbers ? "spr_boat_fox" : "spr_col_fox"); }

}  // namespace brevik
