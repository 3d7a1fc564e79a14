#include "courses/numbers/maze.hpp"

#include "courses/numbers/voyage.hpp"

namespace brevik {
namespace {

constexpr int kSteps = 10;
constexpr int kColumns = 8;
constexpr int kRows = 4;
constexpr Frames kDotInterval = 9_frames;
constexpr float kFloatScale = 1.1f;
/// The ship is the one the fox sails on the course map. Here it is the hero of the room: drawn a fifth larger than its
/// scale, as large as it can be and still, at a tile, cover no more than the rims of the floats beside it and above it.
constexpr float kShipDrawn = 1.2f;
/// The ship's picture stands on its waterline, with the mast high above. Drawn this much lower it fills the tile's
/// place from top to bottom, so that the tile above keeps its digit clear and the top row keeps the sail in sight.
constexpr Vec2 kHullBelowPlace{0, 45};

struct Route {
  std::array<int, kSteps> tiles;
  std::array<int, 26> digits;  ///< of the tiles off the route
};

constexpr Route kRoutes[] = {
    {{3, 7, 6, 5, 9, 13, 17, 21, 22, 23},
     {3, 8, 1, 9, 4, 3, 2, 8, 5, 1, 8, 6, 6, 4, 3, 8, 7, 5, 1, 5, 8, 9, 10, 5, 2, 4}},
    {{3, 4, 8, 12, 16, 15, 14, 18, 22, 23},
     {7, 4, 1, 2, 9, 2, 5, 3, 1, 6, 8, 4, 4, 7, 6, 5, 10, 8, 4, 8, 3, 9, 10, 2, 4, 8}},
    {{3, 7, 11, 15, 14, 13, 17, 21, 22, 23},
     {7, 9, 1, 5, 3, 7, 2, 6, 8, 2, 3, 5, 6, 5, 4, 1, 7, 2, 4, 9, 8, 9, 10, 10, 1, 4}},
};

/// The ship starts in one corner, and the island lies in the other.
constexpr bool staysEmpty(int column, int row) { return (column < 2 && row < 2) || (column > 5 && row == 3); }

}  // namespace

void obj_numbers_rep7::pressed() {
  if (numb != 0) {
    if (auto* maze = first<obj_control_numbers_repeat7>()) maze->routeTapped(*this);
    return;
  }
  const int roll = randomInt(1, 12);
  setPicture(sprite("spr_objects"));
  anim_set(*this, "action", roll <= 4 ? "3" : roll == 5 ? "2" : "1");
  snd("maze_obstacle");
  pos.y += 30;
}

void obj_numbers_rep7::animationEnd(std::string_view ended) {
  if (ended == "action") play("idle");
}

void obj_ship_rep7::create() {
  setPicture(sprite("spr_ship"));
  play("idle");
  setMix("idle", "walk", 0.5f);
  setMix("walk", "idle", 0.5f);
  scale = both(0.5f);
  depth = -120;
}

void obj_ship_rep7::draw(Canvas& canvas) {
  Look drawn = look();
  drawn.scale = drawn.scale * kShipDrawn;
  drawSelf(canvas, pos + kHullBelowPlace, drawn);
}

void obj_ship_rep7::sailTo(Vec2 tile) {
  snd("maze_ship");
  play("walk");
  ++curr_num;
  busy = true;
  glideTo(tile, 4);
  trail.start(kDotInterval);
}

void obj_ship_rep7::dropDot() {
  spawn<obj_dot_path_rep7>(pos);
  trail.start(kDotInterval);
}

void obj_ship_rep7::pathEnd() {
  trail.stop();
  play("idle");
  busy = false;
  // The last tile lies off the island's shore: coming in there, the ship finds the treasure.
  if (curr_num != kSteps) return;
  if (auto* sea = first<obj_bg_rep7>()) sea->play("open");
}

void obj_control_numbers_repeat7::create() {
  obj_game_control::create();
  snd_qlfplay({"numbers/counting_minigame_7_1"});
  snd("maze_waves", {.loop = true});
  snd("maze_gulls", {.loop = true});
  armHint();
  spawn<obj_bg_rep7>(roomCentre());
  ship = spawn<obj_ship_rep7>({150, 150});
  layTiles();
  if (shared().sound) playDirectly("track2", {.loop = true, .priority = 10});
}

void obj_control_numbers_repeat7::layTiles() {
  const Route route = choose(kRoutes);
  int number = 0;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (staysEmpty(column, row)) continue;
      const auto found = std::ranges::find(route.tiles, ++number);
      const int step = found == route.tiles.end() ? 0 : int(found - route.tiles.begin()) + 1;
      auto& tile = spawn<obj_numbers_rep7>({100 + 120 * column, 75 + 120 * row}, number, step);
      tile.setPicture(sprite(fmt::format("spr_num_{}", step > 0 ? step : route.digits[number - 1])));
      tile.depth = -101;
      // The floats are drawn for the marathon's lanes; here the grid leaves room for them to be a little bigger.
      tile.scale = both(kFloatScale);
    }
  }
}

void obj_control_numbers_repeat7::roomEnd() {
  obj_game_control::roomEnd();
  mixer().stopAll();
}

obj_numbers_rep7* obj_control_numbers_repeat7::nextTile() const {
  return first<obj_numbers_rep7>([this](const auto& tile) { return tile.countnumb == ship->curr_num + 1; });
}

void obj_control_numbers_repeat7::hintDue() {
  armHint();
  ++help_cnt;
  if (const auto* tile = nextTile()) spawn<obj_tapHand>(tile->pos);
}

void obj_control_numbers_repeat7::routeTapped(obj_numbers_rep7& tile) {
  if (ship->busy || &tile != nextTile()) return;
  destroyAll<obj_tapHand>();
  armHint();
  snd_tapCorrect();
  ship->sailTo(tile.pos);
  reportMove("dig+maze", fmt::format("tap_digit_item_<{}>", ship->curr_num));
  tile.destroy();
  if (ship->curr_num < kSteps) return;

  snd_qlfplay({kNumbersPraise});
  snd("maze_fanfare");
  ending.start(60_frames);
}

}  // namespace brevik
