// The parental area: a column of tabs, and one page at a time beside it.
#pragma once

#include "core/shared.hpp"
#include "ui/backgrounds.hpp"
#include "ui/buttons.hpp"

namespace brevik {

/// Makes what is placed in the room.
void openParentalArea();

inline constexpr std::string_view kAreaMusic = "gc_colors_map";
/// Starts the area's music, unless it plays or is switched off.
void playAreaMusic();

/// Where the tabs end and the page begins.
inline constexpr float kPageLeft = 223;

class obj_pc_control : public Object {
 public:
  /// Selects a tab, and builds its page afresh for the current child.
  void showPage(ParentalTab tab);
  void rebuildPage() { showPage(shown); }

  int free_points = 0;  ///< left to hand out on the statistics page in this visit

 private:
  void create() override;
  void roomStart() override;
  void roomEnd() override;
  void clearPage();
  void buildProgress();
  void buildStatistics();
  void buildSettings();

  template <class T, class... Arguments>
  T& addToPage(Vec2 at, Arguments&&... arguments) {
    T& made = spawn<T>(at, std::forward<Arguments>(arguments)...);
    page.emplace_back(made);
    return made;
  }

  ParentalTab shown = ParentalTab::Progress;
  std::vector<Ref<Object>> page;
};

/// A tab. It acts as the finger goes down.
class obj_btn_pc_sel : public mtObj {
 public:
  explicit obj_btn_pc_sel(ParentalTab opens) : tab(opens) {}
  void pressed() override;

  const ParentalTab tab;
  bool select = false;  ///< its page is shown

 private:
  void create() override;
  void draw(Canvas& canvas) override;
};

struct obj_btn_progress : obj_btn_pc_sel {
  obj_btn_progress() : obj_btn_pc_sel(ParentalTab::Progress) {}
};
struct obj_btn_analytics : obj_btn_pc_sel {
  obj_btn_analytics() : obj_btn_pc_sel(ParentalTab::Statistics) {}
};
struct obj_btn_settings : obj_btn_pc_sel {
  obj_btn_settings() : obj_btn_pc_sel(ParentalTab::Settings) {}
};

/// One level of a course: lit once the child has been there.
struct obj_pc_window : Scenery {
  using Scenery::Scenery;
};

}  // namespace brevik
