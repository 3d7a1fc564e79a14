// Between two levels: a high five, a walk along a slice of the map, or a hug from the fox's mother.
#pragma once

#include "ui/backgrounds.hpp"

namespace brevik {

class obj_col_map_trans : public Object {
  void create() override;
  void draw(Canvas& canvas) override;
  void roomEnd() override;
  void buildSlice();
  void startNextLevel();

  Picture scr;  ///< the slice
  Timer arrived{this, &obj_col_map_trans::startNextLevel};
};

class obj_col_map_trans_fox : public Object {
 public:
  obj_col_map_trans_fox(Vec2 to, Callback arrived) : target(to), onArrival(std::move(arrived)) {}

 private:
  void create() override;
  void pathEnd() override;
  void draw(Canvas& canvas) override;

  Vec2 target;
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
