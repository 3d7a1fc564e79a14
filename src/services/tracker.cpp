/*
 * Counts room visits, time spent and course play time, and turns them into analytics events. A
 * room's start works out its category from the shared state and reports the entry; a one-second
 * timer counts the stay; the room's end reports it and keeps the room and category as the previous
 * ones, which the next start reads. Play time is saved as the seconds run, and two more records
 * remember across runs that a first event is past. The parental countdown runs beside this, frame
 * by frame.
 */
#include "services/tracker.hpp"

#include "audio/voices.hpp"
#include "core/colours.hpp"
#include "core/hooks.hpp"
#include "core/log.hpp"
#include "engine/input/dialogs.hpp"
#include "engine/world/world.hpp"
#include "services/analytics.hpp"

namespace brevik {
namespace {

using enum Room;

constexpr std::string_view kFirstReturnFile = "parent_enter_first.map";
constexpr std::string_view kFirstGameFile = "runCount_firstgame.map";
// These words go into file names as well as an event. With a word changed, playTimeFile would name
// another file, and that course's saved time would not be found.
constexpr std::array kCourseWords{"colors", "shapes", "emotions", "numbers"};
constexpr std::array kMenuWords{"colors", "shapes", "emotions", "digits"};
constexpr Frames kLimitBlock = seconds(5 * 60);

/// From `rm_way1` on, in the rooms' order. "{}" is the level's colour, shape or number.
// clang-format off
constexpr std::string_view kActivities[] = {
    "tree_house", "backpack", "meal", "start_video", "<{}>", "tap_<{}>", "box_<{}>",
    "tap_colors", "brush", "socks", "cups", "flowers", "rockets", "house", "find_colors", "feed_animals", "final_video",
    "start_video", "learn_<{}>", "tap_item_<{}>", "move_item_<{}>",
    "fill_car", "tap_1", "big_small", "match_shapes", "tap_2", "rocket_1", "rocket_2", "shape_draw", "shape_find", "final_video",
    "start_video", "sad", "fear", "surprise", "anger", "offense", "happy", "calmness", "tiredness", "inspiration",
    "concentration", "final_video",
    "start_video", "<{}>", "count_items", "crab", "star", "pearl", "coloring", "marathon", "maze", "", "", "final_video"};
// clang-format on
static_assert(std::size(kActivities) == kRoomCount - int(rm_way1));

Course courseOf(Room room) {
  // Each true comparison adds one, so this rests on the rooms' order: a room from
  // rm_emotions_intro up to rm_numbers_intro gives 1 + 1 + 0 = 2, the emotions.
  return Course(int(room >= rm_shapes_intro) + int(room >= rm_emotions_intro) + int(room >= rm_numbers_intro));
}

/// The others only report being entered.
bool reportsItsVisit(Room room) {
  return !roomCategory(room).empty() && !isOneOf(room, rm_col_intro, rm_col_outro, rm_shapes_outro, rm_emotions_outro);
}

bool isMenu(Room room) { return isOneOf(room, rm_menu, rm_menu_game, rm_parental); }

std::string playTimeFile(Course course) { return fmt::format("global_timer_{}.map", kCourseWords[int(course)]); }

Record loadOrStart(std::string_view file, std::string_view key, int initial) {
  if (auto record = Record::load(file)) return *record;
  const Record fresh = Record().set(key, initial);
  fresh.save(file);
  return fresh;
}

std::string entryKey(Room room) {
  const int course = int(shared().cur_learn);
  // Levels are counted by their place in the course, so course 1 and game 3 use the key "13"; the
  // map has a count of its own for each course.
  if (isLevelRoom(room)) return fmt::format("{}{}", course, shared().cur_game);
  return room == rm_menu_map ? fmt::format("{}{}", course, roomName(room)) : std::string(roomName(room));
}

}  // namespace

int get_time(int seconds) {
  constexpr int kAbove[] = {11, 21, 31, 41, 51, 91, 121, 181, 241, 301};
  // Finds the first bound that is not below the seconds: 11 gives 0, 12 gives 1, and 302, past
  // them all, gives 10.
  return int(std::ranges::lower_bound(kAbove, seconds) - kAbove);
}

std::string coursePrefix(Course course) { return std::array{"", "clrs", "shape", "em", "dig"}[int(course) + 1]; }

std::string roomCategory(Room room) {
  const std::string_view activity = isLevelRoom(room) ? kActivities[int(room) - int(rm_way1)] : "";
  if (activity.empty()) return {};
  const Course course = courseOf(room);
  const std::string subject = course == Course::Colours  ? getColor(shared().current_color)
                              : course == Course::Shapes ? shared().current_shapes
                                                         : shared().cur_num;
  // The pattern is picked at run time, hence fmt::runtime. One without "{}" ignores the subject:
  // "meal" gives "clrs+meal", while "tap_<{}>" with the subject "red" gives "clrs+tap_<red>".
  return coursePrefix(course) + "+" + fmt::format(fmt::runtime(activity), subject);
}

void Analytic::create() {
  parent_enter_first = loadOrStart(kFirstReturnFile, "first_enter", 0);
  runCount_firstgame = loadOrStart(kFirstGameFile, "first_game", -1);
  for (const Course course : kCourses) *playTimeRecord(course) = loadOrStart(playTimeFile(course), "first_timer", 0);
  second.start(seconds(1));
}

void Analytic::tick() {
  ++timer;
  // Restarted before the returns below; after them, the first menu would stop the count for good.
  second.start(seconds(1));
  if (isMenu(currentRoom())) return;
  // The count starts at 0 but goes back to 1, so the first save falls on the sixth counted second
  // and later ones on every fifth: 6, 11, 16.
  const bool saveDue = cnt >= 5;
  cnt = saveDue ? 1 : cnt + 1;
  Record* played = playTimeRecord(shared().cur_learn);
  if (!played) return;
  played->set("first_timer", played->integer("first_timer") + 1);
  if (saveDue) played->save(playTimeFile(shared().cur_learn));
}

void Analytic::step() {
  auto& left = shared().parent_timer;
  if (left && --*left <= 0) {
    left.reset();
    dialogs().showMessage("Timer is over");
  }
  // Rounds up to blocks of five minutes: one frame left gives 1, exactly five minutes 1, a frame
  // more 2, and no countdown 0.
  hooks().showLimit((left.value_or(0) + kLimitBlock - 1) / kLimitBlock);
}

void Analytic::roomStart() {
  Shared& state = shared();
  const Room room = currentRoom();
  if (isMenu(room)) state.cur_learn = Course::None;
  dlog(fmt::format("ROOM_NAME:{}", roomName(room)), fmt::format("CUR_GAME:{}", state.cur_game));
  state.help = false;
  timer = 0;
  category = roomCategory(room);
  // Must come before reportFirstReturn, which reads this mark: once cur_game is above 2, a return
  // no longer counts as the first.
  if (state.cur_game > 2) parent_enter_first.set("first_enter", 1);
  if (room == rm_menu_map) reportFirstReturn();
  reportRoomStart(++runcount_map[entryKey(room)]);
  if (room == rm_parental && room_pre == rm_menu_game) speakLine("open_parent_section");
  state.auto_perehod = false;
}

void Analytic::reportFirstReturn() {
  const Shared& state = shared();
  // The test for None also keeps kCourseWords below from being indexed with -1. A return turned
  // away here leaves the record unchanged.
  if (parent_enter_first.number("first_enter") != 0 || state.cur_learn == Course::None ||
      !isOneOf(room_pre, rm_way1, rm_way2, rm_col_intro, rm_shapes_intro, rm_shapes_cons1, rm_shapes_cons2,
               rm_emotions_intro, rm_emotions_repeat1, rm_emotions_repeat3, rm_numbers_intro, rm_numbers_learn)) {
    return;
  }
  ums_new_send_event("first_game_back_to_map", std::to_string(state.runCount),
                     fmt::format("{}+<{}>", kCourseWords[int(state.cur_learn)], state.cur_game));
  parent_enter_first.set("first_enter", 1).save(kFirstReturnFile);
}

void Analytic::reportRoomStart(int entries) {
  const Room room = currentRoom();
  const Course course = shared().cur_learn;
  if (!category.empty()) ums_new_send_event(category, "curr_num_enter", entries);
  if (reportsItsVisit(room)) {
    ums_new_send_event(category, "is_from_menu", room_pre == rm_menu_game ? 1 : room_pre == rm_menu_map ? 2 : 0);
  }
  if (room == rm_menu_game) ums_new_send_event("main_menu", "enter", shared().runCount);
  if (room == rm_parental) ums_new_send_event("parent_corner", "enter", shared().runCount);
  // The menus have cleared the course by now, so their events come before this return; what
  // follows needs a real course for its prefix and word.
  if (course == Course::None) return;
  if (room == rm_gymnastic) ums_new_send_event(coursePrefix(course) + "+eyes_gymnastics", "curr_num_enter", entries);
  if (room == rm_menu_map) reportMapStart(entries);
}

void Analytic::reportMapStart(int entries) {
  const Course course = shared().cur_learn;
  const std::string word = kMenuWords[int(course)];
  ums_new_send_event(coursePrefix(course) + "_map", "curr_num_enter", entries);
  if (runCount_firstgame.integer("first_game", -1) == -1) {
    ums_new_send_event("first_choise", word, shared().runCount);
    runCount_firstgame.set("first_game", int(course)).save(kFirstGameFile);
  }
  if (room_pre && reportsItsVisit(*room_pre))
    ums_new_send_event(category_pre, "to_map", courseMinutes(courseOf(*room_pre)));
  if (room_pre == rm_menu_game) ums_new_send_event("main_menu+" + word, "selected", shared().runCount);
}

void Analytic::roomEnd() {
  const Room room = currentRoom();
  room_pre = room;
  // Kept apart because the next room's start overwrites category before the "to_map" event names
  // the room just left.
  category_pre = category;
  if (room == rm_menu_game) ums_new_send_event("main_menu", "spend_time", get_time(timer));
  if (reportsItsVisit(room)) ums_new_send_event(category, "spend_time", get_time(timer));
  if (room >= rm_numbers_repeat1 && room <= rm_numbers_repeat7) mixer().stopAll();
}

std::optional<Room> previousRoom() {
  const auto* tracker = first<Analytic>();
  return tracker ? tracker->room_pre : std::nullopt;
}

void reportLanguageTap(std::string_view code) {
  const std::string language = fmt::format("language_{}", code);
  // The exchange stands last, so the flag is set only by a tap in the first run with a tracker
  // present. That tap sends one event; later ones send the two settings events below.
  if (auto* tracker = first<Analytic>(); tracker && firstRun() && !std::exchange(tracker->runCount_flag, true)) {
    return ums_new_send_event("first_entrance", "language_choose", language);
  }
  ums_new_send_event("parent_corner+settings", language, "tap");
  ums_new_send_event("parent_corner+settings", "language_change", shared().runCount);
}

}  // namespace brevik
