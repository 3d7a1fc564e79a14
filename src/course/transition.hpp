// Between two levels: a high five, a walk along a slice of the map, or a hug from the fox's mother.
#pragma once

#include <vector>

#include "core/manifest.hpp"
#include "ui/backgrounds.hpp"

namespace brevik {

/// What the transition about to open will read as it is made, so that the room change unpacks it beside the rest.
/// Asked before the change, while the finished level is still the current room.
Manifest transitionPictures();

class obj_col_map_trans : public Object {
  void create() override;
  void draw(Canvas& canvas) override;
  void roomEnd() override;
  void buildSlice();
  void startNextLevel();

  Picture scr;  ///< the slice
  Timer arrived{this, &obj_col_map_trans::startNextLevel};
};

/// Walks, or sails, from the finished level to the next one along the slice's road.
class obj_col_map_trans_fox : public Object {
 public:
  /// The road that it is drawn on: the centre line in the room, from the stop before the finished level to the next
  /// stop; how far the finished level's picture reaches to the right of the walker's place at the start, and how far
  /// the next level's picture reaches to the left of its place at the end.
  struct Road {
    std::vector<Vec2> centre;
    float doneReach = 0;
    float nextReach = 0;
  };
  obj_col_map_trans_fox(Vec2 to, Road road, Callback arrived)
      : target(to), road(std::move(road)), onArrival(std::move(arrived)) {}

  /// Where it is drawn: on the road, a little short of its place, as the map's fox stands beside its level.
  Vec2 standing() const;

 private:
  void create() override;
  void pathEnd() override;
  void roomEnd() override { stopSteps(); }
  void draw(Canvas& canvas) override;
  float roadHeight(float x) const;
  static void stopSteps();

  Vec2 target;
  Road road;
  float startBack = 0;  ///< how far left of its place it is drawn at the start: less than 0, clear of the level left
  float endBack = 0;    ///< and at the end, clear of the next level's picture
  Callback onArrival;
  Picture windowFrame;
};

class obj_learn_precontrol : public Object {
  void create() override;
};

/// The hug, which starts the next level when it has played.
class obj_prelvl_intro : public Scenery {
 public:
  obj_prelvl_intro();

 private:
  void animationEnd(std::string_view) override;
  void roomEnd() override;
};

class obj_prelvl_fg : public Scenery {
 public:
  obj_prelvl_fg();
};

}  // namespace brevik
