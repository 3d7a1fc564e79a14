// The course map: the child drags it sideways, and taps an open level to play it.
#pragma once

#include "audio/sounds.hpp"
#include "course/motion.hpp"
#include "ui/buttons.hpp"

namespace brevik {

void openCourseMap();

class obj_menu_map_control : public mtObj {
 public:
  void create() override;
  void pressed() override;
  void released() override { md = false; }
  void step() override;
  void backKey() override { leave.start(3_frames); }
  void roomEnd() override;

  /// Scrolls by itself until a room x is in the middle.
  void scrollTo(float x) { tar_x = x; }

  float map_size = 17850;
  std::vector<Vec2> bt_pos;  ///< each level's stop

 private:
  /// Whether the view moved.
  bool setScroll(float x) const;
  void startMusic();
  void placeFox();
  void seaSound();
  void openMenu();

  bool md = false;  ///< being dragged
  float premx = 0;  ///< the point of the map under the finger
  float inr = 0;    ///< the speed of the glide
  std::optional<float> tar_x;
  Timer foxDelay{this, &obj_menu_map_control::placeFox};
  Timer leave{this, &obj_menu_map_control::openMenu};
  Timer ambience{this, &obj_menu_map_control::seaSound};
};

class obj_menu_map_lvlBtn : public mtObj {
 public:
  obj_menu_map_lvlBtn(std::string id, int index, bool locked) : name(std::move(id)), ind(index), lock(locked) {}

  const std::string name;
  const int ind;
  const bool lock;

 private:
  void create() override;
  void pressed() override;
  void releasedOver() override;
  void released() override { mdx.reset(); }
  void step() override;
  void draw(Canvas& canvas) override;

  std::optional<float> mdx;  ///< where a tap that is still pending began
  Progress blink{0.1f};
};

/// Stands by the level that the child has reached.
class obj_map_fox : public Object {
 public:
  obj_map_fox(std::vector<Vec2> stops, int at) : level(at), bt_pos(std::move(stops)) {}

  void hide();
  /// Grows up from nothing, and says hello.
  void popUp();
  void walkOn();

  int level;

 private:
  void create() override;
  void step() override;
  void keyPressed(Key key) override;
  void pathEnd() override;
  void draw(Canvas& canvas) override;
  void greet();

  const std::vector<Vec2> bt_pos;
  Progress showp{0.25f};
  SoundId walk_snd;
  Timer greeting{this, &obj_map_fox::greet};
};

/// The child's avatar and name. A tap carries the map to the level played last.
class obj_menu_profile : public mtObj {
  void create() override;
  void endStep() override { pos = {view().left + 60, view().bottom - 80}; }
  void pressed() override;
  void draw(Canvas& canvas) override;

  Picture prof_n;
};

/// Back to the game menu. It also draws the leaves along the top.
class obj_MenuBack : public obj_btn {
  void create() override;
  void endStep() override { pos.x = view().left + start.x; }
  void backKey() override { activate(); }
  void activate() override;
  void draw(Canvas& canvas) override;
};

}  // namespace brevik
