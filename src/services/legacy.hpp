// The older analytics scheme. It is switched off, and kept for older callers.
#pragma once

#include "core/shared.hpp"

namespace brevik {

/// Sends nothing while `change_metrika` is on, as it always is.
void ums_send_event(std::string_view event, std::initializer_list<std::string_view> values = {});
/// To the first service only, and onto the screen.
void sendToFirstService(std::string_view event, std::string_view parameter);
/// To the second service only.
void report_event(std::string_view event, std::optional<std::string_view> key = {}, std::string_view value = {});

// Words for the session, by whether it is the first.
std::string run();
std::string runn();
inline std::string runnn() { return runn(); }
std::string runer();
std::string first_run();

// The older names of rooms.
std::string get_room_name(Room room);
inline std::string scr_room() { return get_room_name(currentRoom()); }
std::string ret_room(Room room);
std::string what_room();

/// Works out a tag for each room, and sends nothing.
class obj_analytics : public Object {
 public:
  obj_analytics() { lasting = true; }
  void roomStart() override;
  void step() override { ++framesInRoom; }

  std::string tag;
  Frames framesInRoom = 0;
};

}  // namespace brevik
