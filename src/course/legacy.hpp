// Routines kept for older callers.
#pragma once

#include "core/frames.hpp"
#include "core/shared.hpp"
#include "course/fox.hpp"
#include "ui/buttons.hpp"

namespace brevik {

/// The fox talks for so many frames, through one line, or until someone calls its `endSpeech`.
void colFoxSpeak(obj_col_gameFox& fox, Frames frames, Callback target);
void colFoxSpeak_(obj_col_gameFox& fox, std::string_view line, Callback target);
void colFoxSpeak_e(obj_col_gameFox& fox, Callback target);

/// Counts one use of a named hint budget in the profile, and gives what is left.
int getHelpMode(std::string_view name);

/// A fire at the room's centre.
class obj_fire : public Object {
  void step() override;
};

/// A row of stones along a curve.
class obj_menu_map_stone : public Object {
 public:
  void create() override;
  void draw(Canvas& canvas) override;

  std::array<Vec2, 4> points;

 private:
  TexturedCurve curve;
};

/// A course's cloud, from when one map held the colours, shapes and emotions in a row.
class obj_menuTab : public obj_btn {
 public:
  obj_menuTab(Course course, std::string art, std::string name)
      : title(std::move(name)), ind(course), cloud(std::move(art)) {}

  void create() override;
  void endStep() override { pos.x = view().left + start.x; }
  void activate() override;
  void draw(Canvas& canvas) override;

  const std::string title;
  bool selected = false;

 private:
  Picture part(int number) const;

  Course ind;
  std::string cloud;
};

struct obj_colorsTab : obj_menuTab {
  obj_colorsTab() : obj_menuTab(Course::Colours, "colors", "COLORS") {}
};
struct obj_shapesTab : obj_menuTab {
  obj_shapesTab() : obj_menuTab(Course::Shapes, "shapes", "SHAPES") {}
};
struct obj_emotionsTab : obj_menuTab {
  obj_emotionsTab() : obj_menuTab(Course::Emotions, "emotions", "EMOTIONS") {}
};
struct obj_numbersTab : obj_menuTab {
  obj_numbersTab() : obj_menuTab(Course::Numbers, "alphabet", "ALPHABET") {}
};

/// A stop on the map for levels that were yet to come.
class obj_menu_map_scBtn : public mtObj {
  void create() override;
  void pressed() override;
};

class obj_coming_soon : public Object {
 public:
  explicit obj_coming_soon(const Picture& board) { setPicture(board); }

 private:
  void create() override;
  void endStep() override { pos.x = view().left + offset; }
  void draw(Canvas& canvas) override;
  void removed() override;

  float offset = 0;  ///< from the view's left edge
  Picture sign;
  Ref<Object> blocker;
  Ref<Object> cross;
};

}  // namespace brevik
