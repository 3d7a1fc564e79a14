// Colouring by numbers: the child paints the honeycomb's cells that show the number on the fox's die, colour by
// colour, until the hidden picture comes alive.
#pragma once

#include "course/kit.hpp"

namespace brevik {

struct HiddenPicture {
  const char* revealed;  ///< in the sprite registry
  const char* line;
  std::string_view faces;  ///< the die's, in the order that they come up
  std::array<Color, 5> colours;
  std::array<std::string_view, 9> rows;  ///< each cell's face, or "." for a blank one
};

std::string_view get_animal_name_numbers_rep5(int animal);

class obj_control_numbers_repeat5;

/// One cell of the honeycomb.
class obj_dot_rep5 : public mtObj {
 public:
  obj_dot_rep5(obj_control_numbers_repeat5& of, int number, int dieFace) : ind(number), face(dieFace), sheet(of) {}

  void create() override;
  void pressed() override;
  void draw(Canvas& canvas) override;

  const int ind;
  const int face;     ///< 0 for a blank cell
  bool busy = false;  ///< painted

 private:
  Ref<obj_control_numbers_repeat5> sheet;
  Picture mark;
};

class obj_fox_cube_rep5 : public mtObj {
 public:
  explicit obj_fox_cube_rep5(obj_control_numbers_repeat5& of) : sheet(of) {}

  void create() override;
  void step() override;
  void pressed() override;
  void animationEvent(std::string_view) override;
  void animationEnd(std::string_view ended) override;
  void cheer();

  bool bbusy = true;  ///< it takes no taps
  bool busy = false;  ///< the picture is complete: no more throws

 private:
  void instruct();

  Ref<obj_control_numbers_repeat5> sheet;
  bool spoken = false;  ///< the instruction has ended, which with voices off is before the mouth has opened
};

class obj_bg_rep5 : public Scenery {
 public:
  obj_bg_rep5() : Scenery(sprite("spr_bg1"), 0) {}
};

class obj_fg_rep5 : public Scenery {
 public:
  obj_fg_rep5() : Scenery(sprite("spr_fg1"), -120) {}
};

/// The board behind the cells.
class obj_ram_i_setka : public Scenery {
 public:
  obj_ram_i_setka() : Scenery(sprite("spr_ramka"), -125) {}
};

/// The picture, come alive.
class obj_animal_rep5 : public Object {
 public:
  explicit obj_animal_rep5(const HiddenPicture& hidden) : subject(hidden) {}
  void create() override;
  void animationEnd(std::string_view) override;

 private:
  const HiddenPicture& subject;
};

class obj_nextbtn_rep5 : public obj_col_btnNext {
 public:
  obj_nextbtn_rep5() { fadesIn = true; }
  void activate() override;
};

/// Drives one picture.
class obj_control_numbers_repeat5 : public obj_game_control {
 public:
  explicit obj_control_numbers_repeat5(int picture);

  void create() override;
  void step() override;
  void hintDue() override;

  /// The face that the die shows.
  int face() const { return hidden.faces[curcolor] - '0'; }
  /// An unpainted cell of that face, or null.
  obj_dot_rep5* openCell() const;
  void paint(obj_dot_rep5& cell);
  void dieLanded();

  const int animal;
  const HiddenPicture& hidden;
  size_t curcolor = 0;    ///< the die's place in the order of faces
  bool marks = true;      ///< the cells to paint show their number
  bool dot_cnt = false;   ///< the current colour has been started
  bool pre_busy = false;  ///< the picture is complete, and has been praised
  bool busy = false;      ///< and revealed

 private:
  void report(std::string_view moment) const;

  int unpainted = 0;
  Ref<obj_fox_cube_rep5> fox;
  Ref<obj_ram_i_setka> board;
};

/// Lives for the whole visit, and brings one picture after another.
class obj_precontrol_rep5 : public Object {
 public:
  void create() override;
  void roomEnd() override;
  void pictureShown();

  int cnt = 0;        ///< the current picture
  bool flag = false;  ///< the hints up to the first finished colour have been reported

 private:
  void nextPicture();
  Timer behindCurtain{this, &obj_precontrol_rep5::nextPicture};
};

}  // namespace brevik
