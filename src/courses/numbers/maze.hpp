// The maze: the child taps the digits from 1 to 10 in order, and the ship sails along them to the island.
#pragma once

#include "course/kit.hpp"

namespace brevik {

/// A floating digit. One that is off the route turns into an obstacle when tapped.
class obj_numbers_rep7 : public mtObj {
 public:
  obj_numbers_rep7(int tile, int stepOnRoute) : ind(tile), numb(stepOnRoute > 0 ? tile : 0), countnumb(stepOnRoute) {}

  void pressed() override;
  void animationEnd(std::string_view ended) override;

  const int ind;        ///< from 1, down each column
  const int numb;       ///< the same on the route, else 0
  const int countnumb;  ///< its step on the route, else 0
};

class obj_ship_rep7 : public Object {
 public:
  void create() override;
  void pathEnd() override;
  void sailTo(Vec2 tile);

  int curr_num = 0;   ///< steps done
  bool busy = false;  ///< sailing

 private:
  void dropDot();
  void draw(Canvas& canvas) override;
  Timer trail{this, &obj_ship_rep7::dropDot};
};

class obj_dot_path_rep7 : public Scenery {
 public:
  obj_dot_path_rep7() : Scenery(builtinSprite("spr_maze_dot"), -100) { alpha = 0.5f; }
};

class obj_bg_rep7 : public Scenery {
 public:
  obj_bg_rep7() : Scenery(sprite("spr_bg1")) {}
};

class obj_control_numbers_repeat7 : public obj_game_control {
 public:
  void create() override;
  void roomEnd() override;
  void hintDue() override;

  /// The tile to tap now; null once the route is done.
  obj_numbers_rep7* nextTile() const;
  void routeTapped(obj_numbers_rep7& tile);

 private:
  void layTiles();

  Ref<obj_ship_rep7> ship;
  Timer ending{this, [] { colNextLvl(); }};
};

}  // namespace brevik
