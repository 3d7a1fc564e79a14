/*
 * Reports each event to two analytics services, to the first as "key,value" and to the second as
 * JSON, and mirrors each send with emit(). Some events also give the second service an "enter" or
 * "session_enter" entry, the latter governed by the last room and event kept in Shared.
 */
#include "services/analytics.hpp"

#include <fmt/core.h>

#include "engine/events.hpp"
#include "engine/services.hpp"

namespace brevik {
namespace {

void sendToSecond(std::string_view event, std::string_view key, std::string_view value) {
  const std::string json = Record().set(key, value).toJson();
  emit(Event::Kind::Analytics2, event, json);
  services().analytics2->send(event, json);
}

void markSession(std::string_view event) {
  using enum Room;
  Shared& state = shared();
  const Room room = currentRoom();
  // Both the room and the event must differ from those last marked.
  if (state.event_room == room || state.pre_arg0 == event) return;
  if (isOneOf(room, rm_menu_game, rm_parental, rm_langsel, rm_check_lang, rm_menu)) return;
  sendToSecond(event, "session_enter", std::to_string(state.runCount));
  state.pre_arg0 = event;
  state.event_room = room;
}

}  // namespace

void ums_new_send_event(std::string_view event, std::string_view key, std::string_view value) {
  const std::string parameter = fmt::format("{},{}", key, value);
  emit(Event::Kind::Analytics1, event, parameter);
  services().analytics1->send(event, parameter);
  // Set before markSession() runs, so the very first event never marks a session.
  if (!shared().pre_arg0) shared().pre_arg0 = event;

  sendToSecond(event, key, value);
  if (key == "curr_num_enter") {
    sendToSecond(event, "enter",
                 shared().cur_learn == Course::None ? std::string(value) : std::to_string(courseMinutes()));
  }
  markSession(event);
}

Record* playTimeRecord(Course course) {
  Shared& state = shared();
  // Indexed by Course, so the order must follow the enum.
  const std::array records{&state.timer_from_gamestart_colors, &state.timer_from_gamestart_shapes,
                           &state.timer_from_gamestart_emotions, &state.timer_from_gamestart_numbers};
  return course == Course::None ? nullptr : records[int(course)];
}

int courseMinutes(Course course) {
  const Record* record = playTimeRecord(course);
  // Adding 30 rounds to the nearest minute: 89 seconds give 1, 90 give 2.
  return record ? (record->integer("first_timer") + 30) / 60 : 0;
}

}  // namespace brevik
