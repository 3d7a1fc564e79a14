// The debug log. Nothing in the game depends on it.
#pragma once

#include <fmt/core.h>

#include "engine/events.hpp"

namespace brevik {

/// Writes each value as a line of its own.
template <class... Values>
void dlog(const Values&... values) {
  (emit(Event::Kind::Log, fmt::format("{}", values)), ...);
}

}  // namespace brevik
