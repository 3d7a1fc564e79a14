// The state that all rooms of one run share.
#pragma once

#include <array>
#include <memory>
#include <typeindex>

#include "core/rooms.hpp"
#include "engine/store/record.hpp"
#include "engine/world/object.hpp"

namespace brevik {

enum class Build { Phone, Ios, Hd, Desktop };

/// `None` while a menu room is shown.
enum class Course { None = -1, Colours, Shapes, Emotions, Numbers };
inline constexpr std::array kCourses{Course::Colours, Course::Shapes, Course::Emotions, Course::Numbers};

enum class ParentalTab { Progress, Statistics, Settings };

inline constexpr std::string_view kNoLanguage = "XX";
inline constexpr std::string_view kNumbersPack = "sd/numbers_game";

struct Shared {
  // Settings.
  std::string locale{kNoLanguage};
  bool music = true;  ///< voices and effects
  bool sound = true;  ///< background music
  int runCount = 1;   ///< launches so far, this one included

  // Start-up and menus.
  bool show_lang_sel = false;     ///< the language screen must come before the game menu
  bool auto_download = false;     ///< and fetch the saved language at once
  bool initLangRoomShow = false;  ///< it is the first run's, and leads to the entry room
  bool show_hi = true;            ///< the fox has yet to greet the child
  bool showRate = true;           ///< the rating prompt may still be offered
  float BASE_SCALE = 1;           ///< of push buttons

  // The family.
  Record parent;
  std::optional<Record> profile;  ///< none before there is one, or when its file could not be read
  bool addNewPlayer = false;      ///< the entry room is to open the wizard
  std::optional<ParentalTab> select_pc;
  std::optional<Frames> parent_timer;  ///< play time left
  int parent_timer_ico = 0;

  // Where the child is.
  Course cur_learn = Course::Colours;
  Course cur_learn_pre = Course::None;
  int cur_game = 0;           ///< index in the course's level list
  std::string cur_num = "0";  ///< the digits of the level id
  int current_color = 0;      ///< colour index or shape group; -1 for a level without one
  std::string current_shapes = "0";
  bool learn = true;  ///< the colour games take their number of colours from `colors_learned`
  int colors_learned = 0;
  int help_timer = 6;         ///< seconds before a hint
  bool help = false;          ///< a hint hand has been shown in this room
  bool gymnastic = false;     ///< an eye break is due
  bool auto_perehod = false;  ///< the end of a course started the next by itself

  // Map and transitions.
  int map_seed = 1488;
  float menu_pos = 0;                                                              ///< the map's scroll
  std::array<bool, 16> arr_sxema{1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1};  ///< a high five, else a walk
  int cnt_sxema = 0;
  Picture spr_screen;  ///< the level just finished

  // The screen fit.
  float deltaH = 0;        ///< room units cut off at the top, and at the bottom
  float displayScale = 1;  ///< pixels per unit

  // Remote values.
  int time_gym = 360;  ///< seconds between eye breaks
  int hipotesa = 0;
  int HomeBtnTiming = 0;
  int Col_lv2_effect = 0;
  int lvl_new_logic = 0;
  int col_preintro_mama = 0;
  int Change_Season = 1;  ///< 0 is winter
  int col_fons = 0;
  int Change_col_learn = 0;
  int nointer_col_shp = 1;

  // Services.
  bool ad = true;
  bool change_metrika = true;           ///< the older analytics call is off
  std::optional<std::string> pre_arg0;  ///< the event that carried the last session mark
  std::optional<Room> event_room;       ///< and its room
  Record timer_from_gamestart_colors;   ///< "first_timer": seconds played in the course
  Record timer_from_gamestart_shapes;
  Record timer_from_gamestart_emotions;
  Record timer_from_gamestart_numbers;
};

Shared& shared();
Build build();
/// The config file's settings; empty without one.
const Record& config();

inline bool firstRun() { return shared().runCount == 1; }

std::shared_ptr<void>& runStateSlot(std::type_index type);

/// The run's one `T`, made when first asked for: state that outlives rooms but concerns one file only.
template <class T>
T& runState() {
  auto& slot = runStateSlot(typeid(T));
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

}  // namespace brevik
