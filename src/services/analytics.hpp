// The one call through which the game reports how it is used.
#pragma once

#include <string>
#include <string_view>

#include "core/shared.hpp"

namespace brevik {

void ums_new_send_event(std::string_view event, std::string_view key, std::string_view value);
inline void ums_new_send_event(std::string_view event, std::string_view key, int value) {
  ums_new_send_event(event, key, std::to_string(value));
}

/// A course's play-time record; null for `Course::None`.
Record* playTimeRecord(Course course);
/// Whole minutes played in a course, to the nearest.
int courseMinutes(Course course = shared().cur_learn);

}  // namespace brevik
