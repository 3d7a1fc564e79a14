// The few calls that run upward, from a lower folder into a higher one. `app` fills them in at launch.
#pragma once

#include <functional>
#include <string>

#include "core/rooms.hpp"

namespace brevik {

struct Hooks {
  std::function<void(Room)> populate = [](Room) {};
  std::function<std::string(int block)> return_shapes = [](int) { return "noone"; };
  std::function<void(std::string_view line)> foxSpeak = [](std::string_view) {};
  std::function<bool()> goalReached = [] { return false; };
  std::function<void()> recordNextLevel = [] {};
};

Hooks& hooks();

}  // namespace brevik
