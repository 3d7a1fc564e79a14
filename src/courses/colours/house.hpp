// The child builds a house from the parts of one colour, and the animal of that colour moves in.
#pragma once

#include "courses/colours/frame.hpp"
#include "ui/overlays.hpp"

namespace brevik {

class obj_control_col_rpt7;

class obj_col_rpt7_back : public FilledTileBack {
 public:
  obj_col_rpt7_back() : FilledTileBack({172, 199, 214}) {}
};

/// The frosted panel that the parts lie on.
class obj_col_rpt7_bar : public obj_blur_rect {
  void create() override;
  void draw(Canvas& canvas) override;
  void step() override;
};

/// The empty frame of one part.
class obj_col_rpt7_place : public Scenery {
 public:
  obj_col_rpt7_place(std::string_view shape, int colour);

  const std::string_view type;
  const int col;
  bool empty = true;
  Fade fade{*this};

 private:
  void step() override { fade.step(); }
};

class obj_col_rpt7_part : public ColoursDrag {
 public:
  obj_col_rpt7_part(obj_control_col_rpt7& of, std::string_view shape, int colour);

  /// The nearest empty frame that it fits, or null.
  obj_col_rpt7_place* freePlace() const;

  const std::string_view type;
  const int col;
  bool placed = false;

 private:
  void pickedUp() override;
  void dropped() override;
  void step() override;
  void pathEnd() override;
  void draw(Canvas& canvas) override;

  obj_control_col_rpt7& level;
  float barScl = 1;  ///< its scale on the panel
};

/// Gives a narrow part its whole cell of the panel to be picked up by.
class obj_col_rpt7_picker : public mtObj {
 public:
  explicit obj_col_rpt7_picker(obj_col_rpt7_part& part);

 private:
  void step() override;
  void pressed() override;

  Ref<obj_col_rpt7_part> target;
};

/// Plays "action", then "idle".
class HouseFitting : public Scenery {
 public:
  HouseFitting(const Picture& picture, float atDepth) : Scenery(picture, atDepth) { play("action"); }

  Fade fade{*this};

 protected:
  void step() override { fade.step(); }

 private:
  void animationEnd(std::string_view) override { play("idle"); }
};

class obj_col_rpt7_window : public HouseFitting {
 public:
  obj_col_rpt7_window() : HouseFitting(sprite("spr_col_rpt7_window"), -6) {}
};

/// The front door, that opens for the tenant.
class obj_col_rpt7_door : public Scenery {
 public:
  obj_col_rpt7_door();
  void open(bool wide) { frame = wide ? 1 : 0; }

  Fade fade{*this};

 private:
  void step() override { fade.step(); }
};

/// The tenant steps out of the front door and hops up into its window.
class obj_col_rpt7_animal : public HouseFitting {
 public:
  explicit obj_col_rpt7_animal(int colour)
      : HouseFitting(sprite("spr_col_rpt7_" + getColorItems_n(getColor(colour))[0]), -7) {}
  void enterBy(obj_col_rpt7_door& door);

 private:
  void step() override;
  void pathEnd() override;
  void hopUp();

  Ref<obj_col_rpt7_door> entrance;
  Vec2 window;  ///< where it sits at last
  Timer hop{this, &obj_col_rpt7_animal::hopUp};
};

class obj_col_rpt7_fox : public ColoursFox {};

class obj_col_rpt7_next : public ColoursNext {
 public:
  obj_col_rpt7_next() : ColoursNext("clrs+house", 4) {}
};

class obj_control_col_rpt7 : public ColoursGame {
 public:
  int colour() const { return colors[col_ind]; }
  void countPart();
  void partPlaced();

 private:
  void create() override;
  Lines instruction() const override { return {"colors/build_house_" + colored(colour())}; }
  bool foxListens() const override { return any<obj_col_rpt7_picker>(); }
  bool wantsHint() const override { return foxListens(); }
  void awaitMove() override;
  void showHand() override;
  void buildHouse();
  void tenantNamed();
  void nextHouse();

  std::vector<int> colors;
  std::array<int, kColourCount> typs{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2};  ///< the layout of each house
  int col_ind = 0;
  Timer opening{this, [this] {
                  spawn<obj_col_rpt7_bar>();
                  buildHouse();
                }};
  Timer clearing{this, &obj_control_col_rpt7::nextHouse};
};

}  // namespace brevik
