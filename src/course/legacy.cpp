/*
 * Gathers helpers for the fox's speech and hint budgets with the parts of a map that shows several
 * courses in a row. The speech helpers share one start and differ in what ends it. A tab scrolls
 * that map to its course, or for numbers opens a board, which brings its own blocker and close
 * button and takes them away again.
 */
#include "course/legacy.hpp"

#include <fmt/core.h>

#include "course/kit.hpp"
#include "course/levels.hpp"
#include "course/map.hpp"
#include "course/map_scenery.hpp"
#include "course/profiles.hpp"

namespace brevik {

// Starts speech with an empty line and no end of its own; the two variants below add a timer or a
// spoken line to finish it.
void colFoxSpeak_e(obj_col_gameFox& fox, Callback target) { fox.speak({}, std::move(target)); }

void colFoxSpeak(obj_col_gameFox& fox, Frames frames, Callback target) {
  colFoxSpeak_e(fox, std::move(target));
  fox.timedSpeech.start(frames);
}

void colFoxSpeak_(obj_col_gameFox& fox, std::string_view line, Callback target) {
  colFoxSpeak_e(fox, std::move(target));
  speakLine(line, {&fox, &obj_col_gameFox::endSpeech});
}

// A new name starts at 4, so calls give 3, 2, 1, 0 and then 0 again, without another save. A
// result of 0 therefore covers both the last use and a spent budget.
int getHelpMode(std::string_view name) {
  constexpr int kFullBudget = 4;
  const std::string key = fmt::format("help_c_{}", name);
  const int left = profile().integer(key, kFullBudget);
  if (left <= 0) return left;
  profile().set(key, left - 1);
  saveProfile();
  return left - 1;
}

void obj_fire::step() { burn(roomCentre(), 1); }

void obj_menu_map_stone::create() {
  // All four points start on the object itself, so there is no curve until `points` is filled in.
  points.fill(pos);
  curve.textured_curve_init4p(128, builtinSprite("spr_green_stones"));
}

void obj_menu_map_stone::draw(Canvas& canvas) {
  if (nearView(*this, 512)) curve.draw_textured_curve4p(canvas, points, 36, 0, alpha);
}

Picture obj_menuTab::part(int number) const { return sprite(fmt::format("spr_mc_cloud_{}_{}", cloud, number)); }

void obj_menuTab::create() {
  setPicture(part(0));
  obj_btn::create();
  depth = -60;
  part(3).setOrigin({part(3).width() / 2, part(3).height() - 36});
}

void obj_menuTab::activate() {
  if (ind == Course::Numbers) {
    if (!any<obj_coming_soon>())
      spawn<obj_coming_soon>(view().centre(), loadSprite("spr_nb_soon", "coming_soon/spr_frame_numbers_0.png"));
    return;
  }
  int firstButton = 0;
  // Buttons are numbered through all courses: if the earlier ones have 10 and 8 levels, this one
  // begins at 18, and button 20 is its number 2.
  for (int earlier = 0; earlier < int(ind); ++earlier) firstButton += getLevelCount(Course(earlier));
  const int progress = getLevelProgress_v(ind);
  const bool toStart = progress < 0 || progress >= getLevelCount(ind);
  for (const auto& button : all<obj_menu_map_lvlBtn>()) {
    const int number = button.ind - firstButton;
    // An unstarted or finished course goes to its first button. Otherwise each unlocked button of
    // the course is scrolled to in turn, and the last one visited counts.
    if (toStart ? number == 0 : !button.lock && number >= 0 && number < getLevelCount(ind)) {
      first<obj_menu_map_control>()->scrollTo(button.pos.x);
    }
  }
}

void obj_menuTab::draw(Canvas& canvas) {
  canvas.draw(part(selected ? 1 : 0), pos, look());
  canvas.draw(part(2), pos + Vec2{0, -117});
  // The shader has to stay in use until the last draw, so this must remain a named variable.
  const auto grey = canvas.use(shd_desaturate, {{"f_amount", selected ? 0.f : 1.f}});
  canvas.draw(part(3), pos, look());
}

void obj_menu_map_scBtn::create() { setPicture(sprite("spr_ms_shapes_soon")); }

void obj_menu_map_scBtn::pressed() {
  if (!any<obj_coming_soon>())
    spawn<obj_coming_soon>(view().centre(), loadSprite("spr_sh_soon", "coming_soon/spr_frame_shapes_0.png"));
}

void obj_coming_soon::create() {
  const Callback close{this, &Object::destroy};
  depth = -9001;
  // Kept relative to the view, so that endStep can hold the board in place while the map scrolls.
  offset = pos.x - view().left;
  sign = loadSprite("spr_soon", "coming_soon/spr_board_eng.png");
  blocker = spawn<obj_scrblock>({}, close);
  cross = spawn<obj_btnClose>({offset + 234, pos.y - 135}, close);
  cross->scale = both(0.7f);
  cross->depth = depth - 1;
}

void obj_coming_soon::draw(Canvas& canvas) {
  canvas.fill(kBlack, 0.6f);
  drawSelf(canvas);
  canvas.draw(sign, pos + Vec2{0, -135});
}

// Blocker and cross are separate objects, so they must go with the board however it is closed.
void obj_coming_soon::removed() {
  blocker.destroy();
  cross.destroy();
  setTouchable<obj_btn>(true);
}

}  // namespace brevik
