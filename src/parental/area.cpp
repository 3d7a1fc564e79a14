/*
 * Furnishes the parental room and swaps its pages. obj_pc_control makes the lasting parts once,
 * the tabs among them, and records what belongs to a page in `page`, so that the next page can
 * clear it away. A pressed tab calls showPage, and the profile strip gets rebuildPage as its
 * callback. The tab to reopen is remembered in shared(), outside the room's own objects.
 */
#include "parental/area.hpp"

#include <fmt/core.h>

#include "audio/sounds.hpp"
#include "core/drawing.hpp"
#include "core/sprites.hpp"
#include "core/utilities.hpp"
#include "course/levels.hpp"
#include "course/profiles.hpp"
#include "course/progress.hpp"
#include "engine/random.hpp"
#include "parental/limit.hpp"
#include "parental/profile_strip.hpp"
#include "parental/settings_page.hpp"
#include "parental/statistics.hpp"
#include "services/analytics.hpp"
#include "services/hub.hpp"

namespace brevik {
namespace {

// The world draws greater depths first, so this runs from the back to the front: trees, crown,
// panel, clouds, windows.
constexpr float kTreesDepth = 100;
constexpr float kCrownDepth = 50;
constexpr float kPanelDepth = 40;
constexpr float kCloudDepth = 30;
constexpr float kWindowDepth = 20;

constexpr float kFirstTowerX = 330;
constexpr float kTowerDistance = 200;
constexpr float kCloudY = 50;
constexpr float kFirstRowY = 468;
constexpr float kLastRowY = 112;
constexpr float kWindowDistance = 30;
constexpr int kWindowsInRow = 4;

// The course's number picks the column: number 2 stands at 330 + 2 * 200 = 730.
Vec2 cloudPlace(Course course) { return {kFirstTowerX + kTowerDistance * float(course), kCloudY}; }

struct obj_pc_back : Scenery {
  obj_pc_back() : Scenery(sprite("spr_pc_back"), kBackgroundDepth) {}
};

struct obj_pc_trees : Scenery {
  obj_pc_trees() : Scenery(sprite("spr_pc_trees"), kTreesDepth) {}
};

// Hangs from the top of the view at its starting height. It places itself in `create` as well,
// because an object made while a room opens is drawn before its first endStep.
struct obj_pc_trees_crown : Scenery {
  obj_pc_trees_crown() : Scenery(sprite("spr_pc_trees_crown"), kCrownDepth) {}
  void create() override { endStep(); }
  void endStep() override { pos.y = view().top + start.y; }
  void draw(Canvas& canvas) override {
    // A second row of leaves closes the gap between the strip and the top of the view.
    drawSelf(canvas, pos - Vec2{0, 30}, {.scale = {-1, 1}});
    drawSelf(canvas);
  }
};

struct obj_pc_logo : Scenery {
  obj_pc_logo() : Scenery(builtinSprite("spr_pc_logo")) {}
};

/// Dims the backdrop behind a page.
struct obj_pc_tbg : Object {
  obj_pc_tbg() { depth = kPanelDepth; }
  void draw(Canvas& canvas) override {
    // Begins where the tabs end, so they are not dimmed.
    canvas.rect({kPageLeft, view().top, view().right, view().bottom}, kBlack, 0.6f);
  }
};

/// Heads a course's tower with the course's icon.
class obj_pc_cloud : public Scenery {
 public:
  explicit obj_pc_cloud(std::string_view set)
      : Scenery(part(set, 0), kCloudDepth), stand(part(set, 2)), icon(part(set, 3)) {
    // The origin is the middle across and 36 above the lower edge: at a height of 100 it lies at
    // 64.
    icon.setOrigin({icon.width() / 2, icon.height() - 36});
  }

 private:
  static Picture part(std::string_view set, int number) {
    return sprite(fmt::format("spr_mc_cloud_{}_{}", set, number));
  }

  void draw(Canvas& canvas) override {
    drawSelf(canvas);
    canvas.draw(stand, pos - Vec2{0, 117}, {.alpha = alpha});
    canvas.draw(icon, pos, {.scale = scale});
  }

  Picture stand;
  Picture icon;
};

struct obj_pc_colors : obj_pc_cloud {
  obj_pc_colors() : obj_pc_cloud("colors") {}
};
struct obj_pc_shapes : obj_pc_cloud {
  obj_pc_shapes() : obj_pc_cloud("shapes") {}
};
struct obj_pc_emotions : obj_pc_cloud {
  obj_pc_emotions() : obj_pc_cloud("emotions") {}
};
// This course's pictures are filed under another name than the course.
struct obj_pc_numbers : obj_pc_cloud {
  obj_pc_numbers() : obj_pc_cloud("alphabet") {}
};

}  // namespace

void openParentalArea() {
  spawn<obj_pc_back>(roomCentre());
  spawn<obj_btnHomeC>(kHomeButtonPlace);
  spawn<obj_pc_control>();
}

void playAreaMusic() {
  if (shared().sound && !mixer().isPlaying(kAreaMusic)) playDirectly(kAreaMusic, {.loop = true, .priority = 1});
}

// The tabs must exist before showPage, which marks the selected one, and free_points must be drawn
// before a statistics page can be built, since that page reads it.
void obj_pc_control::create() {
  spawn<obj_pc_prof_sel>({10, 102}, Callback{this, &obj_pc_control::rebuildPage});
  spawn<obj_btn_progress>({110, 290});
  auto& statistics = spawn<obj_btn_analytics>({110, 377});
  spawn<obj_btn_settings>({110, 464});
  spawn<obj_pc_trees_crown>({512, 70});
  free_points = randomInt(2, 6);

  // A reference, so the reset below clears the shared value: after statistics the next visit opens
  // on progress unless another tab is pressed first. Settings returns early and stays remembered.
  // Statistics is opened through its button, which makes no click because the remembered tab is
  // already its own.
  auto& remembered = shared().select_pc;
  if (remembered == ParentalTab::Settings) return showPage(ParentalTab::Settings);
  showPage(ParentalTab::Progress);
  if (remembered == ParentalTab::Statistics) statistics.pressed();
  remembered.reset();
}

void obj_pc_control::roomStart() {
  ss_start();
  playAreaMusic();
}

void obj_pc_control::roomEnd() {
  shared().parent.save(kParentFile);
  ss_stop();
}

// Builds even when the tab is already shown; rebuildPage relies on that to refresh the page. The
// old page goes first, as clearing after the build would take the new objects too.
void obj_pc_control::showPage(ParentalTab tab) {
  clearPage();
  shown = tab;
  for (auto& button : all<obj_btn_pc_sel>()) button.select = button.tab == tab;
  switch (tab) {
    case ParentalTab::Progress:
      return buildProgress();
    case ParentalTab::Statistics:
      return buildStatistics();
    case ParentalTab::Settings:
      return buildSettings();
  }
}

void obj_pc_control::clearPage() {
  // `page` is already empty while the old objects are being destroyed.
  for (const auto& object : std::exchange(page, {})) object.destroy();
}

void obj_pc_control::buildProgress() {
  addToPage<obj_pc_trees>({624, 180});
  addToPage<obj_pc_colors>(cloudPlace(Course::Colours));
  addToPage<obj_pc_shapes>(cloudPlace(Course::Shapes));
  addToPage<obj_pc_emotions>(cloudPlace(Course::Emotions));
  addToPage<obj_pc_numbers>(cloudPlace(Course::Numbers));
  for (const Course course : kCourses) {
    const int levels = getLevelCount(course);
    // The highest row's number, at least 1 so that a course of four levels or fewer does not
    // divide by zero below; its single row stays at kFirstRowY.
    const int topRow = std::max(1, (levels - 1) / kWindowsInRow);
    // Capped at the last level, so a finished course still has a window in state 2: with 12 levels
    // and a progress of 12, that is level 11.
    const int reached = std::min(getLevelProgress_v(course), levels - 1);
    for (int level = 0; level < levels; ++level) {
      const int column = level % kWindowsInRow;
      const int row = level / kWindowsInRow;
      // Columns lie evenly about the cloud's middle, and rows climb from 468 to 112. With 12
      // levels, level 5 is in column 1 and row 1 of 0 to 2: 15 left of the middle, at a height of
      // 290.
      const Vec2 at{cloudPlace(course).x + kWindowDistance * (float(column) - 1.5f),
                    mix(kFirstRowY, kLastRowY, float(row) / float(topRow))};
      // Levels before the reached one get 1, the reached one 2 and later ones 0. The number
      // becomes part of the picture's name, in which courses count from 1.
      const int state = level < reached ? 1 : level == reached ? 2 : 0;
      const Picture look = sprite(fmt::format("spr_pc_window{}_{}", int(course) + 1, state));
      // The tilt is drawn anew at each build, so it changes when the page is rebuilt.
      addToPage<obj_pc_window>(at, look, kWindowDepth).angle = float(randomInt(-5, 5));
    }
  }
}

void obj_pc_control::buildStatistics() {
  addToPage<obj_pc_tbg>({});
  addToPage<obj_pc_an_auto>({900, 450});
  // Made before the three stat objects, which are handed a reference to it.
  auto& rainbow = addToPage<obj_pc_rainbow>({520, 334}, *this);
  // The points belong to the controller, so rebuilding the page does not renew them; once they are
  // used up, the head is left out.
  if (free_points > 0) addToPage<obj_pc_foxhead>({388, 96}, free_points);
  addToPage<obj_pc_stat_0>({880, 100}, rainbow);
  addToPage<obj_pc_stat_1>({880, 220}, rainbow);
  addToPage<obj_pc_stat_2>({880, 340}, rainbow);
}

void obj_pc_control::buildSettings() {
  // Halfway between kPageLeft and the right edge of the view: with a left of 0 and a width of
  // 1024, 623.5.
  const float centre = (view().left + kPageLeft + view().width()) / 2;
  addToPage<obj_pc_tbg>({});
  addToPage<obj_pc_logo>({centre, 130});
  addToPage<obj_pc_btn_lang>({centre, 365});
  addToPage<obj_btn_pc_music>({327.75, 320});
  addToPage<obj_btn_pc_sound>({327.75, 420});
  if (build() == Build::Desktop) addToPage<obj_parent_timer_btn>({centre + 300, 320});
}

void obj_btn_pc_sel::create() { setPicture(sprite("spr_pc_btn0")); }

// Pressing the open tab does nothing. The click sounds only if the remembered tab changes, and the
// exchange stores the new one in the same step.
void obj_btn_pc_sel::pressed() {
  if (select) return;
  collapseProfileStrip();
  if (std::exchange(shared().select_pc, tab) != tab) snd(kClickSound);
  for (auto& area : all<obj_pc_control>()) area.showPage(tab);
  if (tab == ParentalTab::Progress) ums_new_send_event("parent_corner+progress", "enter", shared().runCount);
  if (tab == ParentalTab::Settings) ums_new_send_event("parent_corner+settings", "enter", shared().runCount);
}

// The picture is chosen at every draw, so showPage need only set `select`. Statistics is labelled
// with text, the other tabs with pictures from the hub; without a hub those two have no label.
void obj_btn_pc_sel::draw(Canvas& canvas) {
  setPicture(sprite(select ? "spr_pc_btn1" : "spr_pc_btn0"));
  drawSelf(canvas);
  if (tab == ParentalTab::Statistics) {
    const char* title = shared().locale == "ru" ? "Аналитика" : "Analytics";
    canvas.text(title, pos, fnt_default, {.scale = both(text_scale(title, 144, 32, fnt_default))});
  } else if (auto* hub = first<AppHub>()) {
    canvas.draw(hub->spr_text(tab == ParentalTab::Progress ? HubText::Progress : HubText::Settings), pos);
  }
}

}  // namespace brevik
