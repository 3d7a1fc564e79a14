/*
 * Fills the course map and draws the land that scrolls with it. colMapGenerate stores the seed and
 * places the stops, gives each level its button, patches and perhaps a shrub, then scatters stones
 * and grass. Roads come after that, since each one, as it is created, removes the scattered things
 * it crosses. On the numbers map overlapping things are thinned out last. A larger depth lies
 * further back, from the background at 40 to the torch at -200.
 */
#include "course/map_scenery.hpp"

#include <fmt/core.h>

#include "core/drawing.hpp"
#include "core/noise.hpp"
#include "core/sprites.hpp"
#include "course/levels.hpp"
#include "course/map.hpp"
#include "course/progress.hpp"
#include "engine/random.hpp"

namespace brevik {
namespace {

constexpr float kRiverDepth = 4;
constexpr float kGrassDepth = 1.5f;  ///< just behind the trees, or flowers would grow on them
constexpr float kHighestTop = 96;
constexpr Vec2 kRoadBelowButton{0, 48};

int roundedNoise(int high, int x) { return int(std::lround(val_noise(0, high, x, shared().map_seed))); }
int eitherSide(int distance) { return coinFlip() ? distance : -distance; }

// Even levels get the shrub above the button and odd ones below, the side left open by the zigzag
// of the stops. Kind 0 plants nothing; 1 and 4 are small, with picture 1 or 3, and the rest are
// large, with 2 or 4.
void plantShrub(int index, Vec2 button, Color shadow) {
  const int seed = shared().map_seed;
  const int kind = roundedNoise(5, 11 * index);
  if (kind == 0) return;
  const bool small = kind == 1 || kind == 4;
  const double away = val_noise(180, 280, 13 * index, seed);
  const Vec2 at =
      button + Vec2{eitherSide(20) + (small ? 0 : val_noise(-32, 32, 16 * index, seed)), index % 2 == 0 ? -away : away};
  spawn<obj_menu_map_static>(at, fmt::format("spr_mc_shrub_{}", (small ? 1 : 2) + 2 * roundedNoise(1, 8 * index)), 1);
  spawn<obj_menu_map_static>(at + Vec2{0, 36}, small ? "spr_mc_spot_5" : "spr_mc_spot_2", small ? 2 : 4, shadow);
}

struct Scatter {
  const char* name;
  int kinds;
  int columnStep;
  int rows;
  int rowStep;
  int noiseStep;
  int noiseRange;
  float depth;
};

void scatter(const Scatter& grid, float width) {
  const int step = grid.columnStep + eitherSide(20);
  int cell = 0;
  for (int column = 0; column <= int(width) / step; ++column) {
    for (int row = 0; row < grid.rows; ++row) {
      const int pick = roundedNoise(grid.noiseRange, grid.noiseStep * ++cell);
      // Even picks and high ones leave the cell empty. With 4 kinds, 1, 3, 5 and 7 become pictures
      // 1 to 4, and 8 upwards gives nothing.
      if (pick % 2 == 0 || pick > 2 * grid.kinds) continue;
      const std::string item = fmt::format("{}{}", grid.name, (pick + 1) / 2);
      spawn<obj_menu_map_static>({column * step, row * grid.rowStep}, item, grid.depth).cdel = true;
    }
  }
}

void thinOutTheSea() {
  const auto& lighthouse = spawn<obj_menu_map_static>({925 + eitherSide(30), 190}, "spr_mc_light", 1);
  std::vector<std::pair<Object*, Rect>> things;
  for (auto& thing : all<obj_menu_map_static>()) things.emplace_back(&thing, thing.box());
  for (const auto& thing : things) {
    const auto crowds = [&thing](const auto& other) {
      // Only things still there count, so of two that overlap the one visited first goes and the
      // other stays.
      return other.first != thing.first && other.first->exists() && other.second.overlaps(thing.second);
    };
    if (thing.first != &lighthouse && std::ranges::any_of(things, crowds)) thing.first->destroy();
  }
}

}  // namespace

void colMapGenerate(obj_menu_map_control& map) {
  const Course course = shared().cur_learn;
  const MapStyle style = mapStyle(course);
  const auto& ids = levelList(course);
  shared().map_seed = style.seed;
  map.map_size = style.width;
  map.bt_pos = levelStops(int(ids.size()), style.seed, -160);
  // Needs at least two levels, which the list of each course has; None has an empty one, and
  // openCourseMap turns it away.
  map.bt_pos[0].y = 320;
  map.bt_pos[1].y = 210;

  std::vector<Vec2> way{{-180, 390}};
  const Object* river = nullptr;
  for (int i = 0; i < int(ids.size()); ++i) {
    auto& button = spawn<obj_menu_map_lvlBtn>(map.bt_pos[i], ids[i], i, i > getLevelProgress_v(course));
    // Moves a button that sticks out above 96 down: a top at 70 adds 26. The shrub, patches and
    // road below use button.pos, so they go with it.
    if (button.box().top < kHighestTop - 1) button.pos.y += kHighestTop - button.box().top;
    if (ids[i] == "col_1") {
      river = &spawn<obj_menu_map_static>({(map.bt_pos[i - 1].x + button.pos.x) / 2, 256}, "spr_mc_river", kRiverDepth);
    }
    plantShrub(i, button.pos, style.shadow);
    for (const Patch& patch : patchesOf(ids[i], i, style.seed)) {
      spawn<obj_menu_map_static>(button.pos + patch.offset, patch.picture, patch.depth,
                                 patch.shadow ? style.shadow : kWhite);
    }
    way.push_back(button.pos + kRoadBelowButton);
  }
  way.emplace_back(way.back().x + 700, 420);
  way.emplace_back(way.back().x + 490, 290);

  spawn<obj_map_bg>({}, style.ground);
  spawn<obj_map_ground>();
  spawn<obj_map_near>();
  if (course == Course::Numbers) spawn<obj_sand_intro>({-10, -155});
  spawn<obj_menu_map_static>({style.width + 76, 256}, "spr_mc_border", 17, style.ground);
  scatter({"spr_mc_stone_small_", 4, 180, 8, 80, 138, 14, 7}, style.width);
  scatter({"spr_mc_grass_", 6, 70, 9, 70, 173, 34, kGrassDepth}, style.width);
  for (auto& thing : all<obj_menu_map_static>()) {
    // Stones and grass that touch the river go just behind it, from 7 or 1.5 to 5.
    if (river && thing.cdel && thing.overlaps(*river)) thing.depth = kRiverDepth + 1;
  }
  for (size_t i = 0; i + 1 < way.size(); ++i) spawn<obj_menu_map_way>(way[i], way[i + 1]);
  if (course == Course::Numbers) thinOutTheSea();
}

obj_menu_map_static::obj_menu_map_static(std::string_view item, float atDepth, Color color) {
  setPicture(sprite(item));
  depth = atDepth;
  tint = color;
}

void obj_menu_map_way::create() {
  constexpr float kStride = 4, kWidestThing = 200;
  depth = -0.5f;
  strip = roadStrip(pos, next);
  const Path road(roadPoints(pos, next));
  for (auto& thing : all<obj_menu_map_static>()) {
    // Takes pos to be left of next, and skips things over 200 beyond either end before the slow
    // walk along the road. Only cdel things, the stones and grass, can be removed.
    if (!thing.cdel || thing.pos.x < pos.x - kWidestThing || thing.pos.x > next.x + kWidestThing) continue;
    const Rect box = thing.box();
    for (float along = 0; along < road.length() && thing.exists(); along += kStride) {
      if (box.contains(road.at(along).at)) thing.destroy();
    }
  }
}

obj_map_bg::obj_map_bg(Color ground) {
  tint = ground;
  depth = 40;
}

obj_map_ground::obj_map_ground() { depth = 39; }

/// One of the current course's own pictures of the land, which repeat every screen along the map.
std::string landFile(std::string_view file) {
  constexpr const char* kLands[] = {"map_colors", "map_shapes", "map_emotions", "map_numbers"};
  // None would be index -1, and the clamp turns it into the colours' land.
  return fmt::format("{}/{}", kLands[std::clamp(int(shared().cur_learn), 0, 3)], file);
}

Picture landPicture(std::string_view name, std::string_view file) { return loadSprite(name, landFile(file)); }

/// Side by side over `area`, moved left by `shift`, with their middles at `y`.
void repeatAlong(Canvas& canvas, const Picture& picture, Rect area, float shift, float y) {
  constexpr float kTile = 1024;
  // Starts at the tile that holds the left edge. With an area from 1500 and a shift of 450, 1950
  // lies in the tile from 1024, drawn from 574 to 1598; more follow until the right edge is
  // covered.
  for (float left = std::floor((area.left + shift) / kTile) * kTile; left < area.right + shift; left += kTile) {
    canvas.draw(picture, {left + kTile / 2 - shift, y});
  }
}

void drawGround(Canvas& canvas, Rect area, float shift) {
  repeatAlong(canvas, landPicture(kLand, kGround), area, shift, roomCentre().y);
}

obj_map_near::obj_map_near() { depth = -40; }

void obj_map_near::draw(Canvas& canvas) {
  // Added to the view's own movement, this makes the near layer pass 1.3 times as fast.
  constexpr float kFasterThanTheMap = 0.3f;
  const Picture near = landPicture("spr_mc_near", "spr_near.png");
  repeatAlong(canvas, near, view(), view().left * kFasterThanTheMap, view().bottom - near.height() / 2);
}

void obj_sand_intro::create() {
  setPicture(builtinSprite("spr_map_numbers_sand"));
  picture().setOrigin({});
}

void burn(Vec2 corner, int flames) {
  auto& fire = init_particles();
  const Rect hearth = Rect::at(corner, {20, 20});
  fire.burst(fire.part_fire, hearth, flames);
  if (randomInt(1, 20) == 1) fire.burst(fire.part_cinder, hearth);
}

void map_fakel::create() {
  // openCourseMap spawns the torch for each course, and it removes itself on all but numbers.
  if (shared().cur_learn != Course::Numbers) return destroy();
  depth = -200;
  setPicture(builtinSprite("spr_torch"));
}

void map_fakel::endStep() {
  // The fire goes along, or scrolling would smear it over the map.
  const Vec2 scrolled{view().left + start.x - pos.x, 0};
  pos += scrolled;
  // Must come before burn: new flames start at the torch's new place, and would otherwise be
  // shifted twice.
  init_particles().moveAll(scrolled);
  burn(pos + Vec2{5, 5}, 2);
}

}  // namespace brevik
