// The first story: morning at the fox's home tree, a greeting, an album of friends to leaf through, and the departure.
#pragma once

#include "courses/colours/frame.hpp"

namespace brevik {

/// The opening movie.
class obj_way1_mv1 : public Scenery {
 public:
  obj_way1_mv1() : Scenery(sprite("spr_way1_mov1"), -15) {}

 private:
  void create() override { snd("sfx_way1_opening"); }
  void step() override;
  void animationEnd(std::string_view) override;
  void draw(Canvas& canvas) override;

  bool hide = false;  ///< over, and fading out
};

/// The mother, and the heart that opens around her and the fox.
class obj_way1_mv2_mom : public Scenery {
 public:
  obj_way1_mv2_mom();

 private:
  void step() override;
  void draw(Canvas& canvas) override;

  Progress growth{0.005f};
};

/// The fox: it greets the child before the album, and sets out after it.
class obj_way1_mw2 : public Scenery {
 public:
  obj_way1_mw2() : Scenery(sprite("spr_way1_mov2")) {}

  void depart();

 private:
  void create() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;
  void greet();
  void goPacking();

  int snm = 0;  ///< the next step of the greeting
  Timer breath{this, &obj_way1_mw2::greet};
  Timer beforePacking{this, &obj_way1_mw2::goPacking};
};

/// The blanket that the album lies on.
class obj_way1_bg3 : public Scenery {
 public:
  obj_way1_bg3();

  bool hide = false;

 private:
  void step() override;

  bool show = true;
};

/// The album. Odd animations open it, turn a page or close it; even ones show a photo.
class obj_way1_mv3 : public mtObj {
 public:
  bool rdy = false;  ///< a tap turns the page
  int sta = 0;       ///< pages turned

 private:
  void create() override;
  void pressed() override;
  void animationEnd(std::string_view ended) override;
  void prompt();
  void awaitTap();
  void putAway();

  Timer beforePrompt{this, &obj_way1_mv3::prompt};
};

class obj_way_control_1 : public obj_game_control {
  void create() override;
  void hintDue() override;
  void showHand() override;

  bool count = false;  ///< the first hint, which has no hand, has been given
};

}  // namespace brevik
