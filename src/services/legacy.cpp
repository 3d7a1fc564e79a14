/*
 * Sends events to the analytics services and makes up the names that go into them from the current
 * room, run and course. The naming functions build on one another: get_room_name() falls back on
 * ret_room(), and runer() on runn(). obj_analytics keeps a tag for the room last entered, which
 * changes as rooms start.
 */
#include "services/legacy.hpp"

#include <fmt/format.h>

#include "core/colours.hpp"
#include "engine/events.hpp"
#include "engine/services.hpp"
#include "engine/world/world.hpp"
#include "services/tracker.hpp"
#include "ui/overlays.hpp"

namespace brevik {
namespace {

using enum Room;

constexpr const char* kUnknownRoom = "uknown room";

// Relies on the order of the Room enumerators, so a room added between two bounds joins that
// range.
bool within(Room room, Room first, Room last) { return room >= first && room <= last; }

std::string activityOf(Room room) {
  const std::string category = roomCategory(room);
  // "a+b" gives "b". Without a plus, find() returns npos, adding 1 wraps to 0, and the whole
  // category is kept.
  return category.substr(category.find('+') + 1);
}

}  // namespace

void ums_send_event(std::string_view event, std::initializer_list<std::string_view> values) {
  if (!shared().change_metrika) sendToFirstService(event, fmt::format("{}", fmt::join(values, ",")));
}

void sendToFirstService(std::string_view event, std::string_view parameter) {
  emit(Event::Kind::Analytics1, event, parameter);
  services().analytics1->send(event, parameter);
  // Asked before the spawn, since afterwards the new object itself would be found.
  const bool second = any<obj_text_shower>();
  auto& line = spawn<obj_text_shower>({}, fmt::format("{},{}", event, parameter));
  if (second) line.yy = 25;
}

void report_event(std::string_view event, std::optional<std::string_view> key, std::string_view value) {
  // Without a key the text is empty, not an empty JSON object.
  const std::string text = key ? Record().set(*key, value).toJson() : "";
  emit(Event::Kind::Analytics2, event, text);
  services().analytics2->send(event, text);
}

std::string run() { return currentRoom() == rm_menu ? "first_step_1st_session" : "gameplay_" + runn(); }
std::string runn() { return firstRun() ? "session_1st" : "session_all"; }
std::string first_run() { return firstRun() ? "1st_" : ""; }

std::string runer() {
  // Course::None is one below the first course, so adding 1 selects the empty entry and the name
  // ends in an underscore. For colours in a first run it is "gameplay_session_1st_colors".
  return fmt::format("gameplay_{}_{}", runn(),
                     std::array{"", "colors", "shapes", "emotions", "numbers"}[int(shared().cur_learn) + 1]);
}

std::string get_room_name(Room room) {
  if (within(room, rm_col_learn, rm_col_cons2)) return getColor(shared().current_color);
  if (within(room, rm_shapes_learn, rm_shapes_cons2)) return shared().current_shapes;
  if (within(room, rm_emotions_repeat1, rm_emotions_repeat10)) return "em_" + activityOf(room);
  if (within(room, rm_way1, rm_way3)) return room == rm_way1 ? "home_tree" : activityOf(room);
  if (room == rm_parental) return "parent_corner";
  // Rooms that match nothing above get their name from ret_room(), which ends in kUnknownRoom.
  return room == rm_menu_game ? "select_menu" : ret_room(room);
}

std::string ret_room(Room room) {
  if (isOneOf(room, rm_col_cons1, rm_shapes_cons1)) return room == rm_col_cons1 ? "tap_obj_colors" : "tap_obj_shapes";
  if (isOneOf(room, rm_col_cons2, rm_shapes_cons2))
    return room == rm_col_cons2 ? "match_objects_colors" : "match_objects_shapes";
  const bool game = within(room, rm_col_repeat1, rm_col_repeat9) || within(room, rm_shapes_repeat1, rm_shapes_repeat9);
  return game ? "check_knowledge_" + activityOf(room) : kUnknownRoom;
}

std::string what_room() {
  const Room room = currentRoom();
  if (isOneOf(room, rm_col_learn, rm_shapes_learn))
    return room == rm_col_learn ? "introduce_color" : "introduce_shapes";
  if (isOneOf(room, rm_col_cons1, rm_shapes_cons1)) return "tap_subjects";
  return isOneOf(room, rm_col_cons2, rm_shapes_cons2) ? "match_subjects" : "11";
}

void obj_analytics::roomStart() {
  const Room room = currentRoom();
  // The passing room changes nothing, so the tag and the frame count of the room before it are
  // kept.
  if (room == rm_trans) return;
  framesInRoom = 0;
  const char digit = roomName(room).back();
  // Rooms that fit none of these cases keep the earlier tag, though their frame count starts
  // afresh.
  if (isOneOf(room, rm_col_intro, rm_col_outro)) tag = roomName(room).substr(3);
  if (within(room, rm_way1, rm_way3)) tag = fmt::format("way_{}", digit);
  if (within(room, rm_col_repeat1, rm_col_repeat9)) tag = fmt::format("col_repeat_{}", digit);
  if (within(room, rm_col_learn, rm_col_cons2)) {
    // The offset from rm_col_learn picks the prefix, so the range must stay at three consecutive
    // rooms, in the order of these entries.
    tag = std::array{"col_lern_", "col_tap_", "col_box_"}[int(room) - int(rm_col_learn)] +
          getColor(shared().current_color);
  }
}

}  // namespace brevik
