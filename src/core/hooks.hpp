// The few calls that run upward, from a lower folder into a higher one. `app` fills them in at launch.
#pragma once

#include <functional>
#include <string>

#include "core/manifest.hpp"
#include "core/rooms.hpp"

namespace brevik {

struct Hooks {
  std::function<void(Room)> populate = [](Room) {};
  /// What a room's things will read as they are made, beyond its manifest, asked with the manifest.
  std::function<Manifest(Room)> picturesMadeWith = [](Room) { return Manifest{}; };
  std::function<std::string(int block)> return_shapes = [](int) { return "noone"; };
  std::function<void(std::string_view line)> foxSpeak = [](std::string_view) {};
  std::function<bool()> gateOpen = [] { return false; };
  std::function<bool()> sayingGoodBye = [] { return false; };
  std::function<bool()> goalReached = [] { return false; };
  std::function<void()> recordNextLevel = [] {};
  std::function<std::optional<Room>()> previousRoom = [] { return std::nullopt; };
  std::function<void(std::string_view code)> languageTapped = [](std::string_view) {};
  std::function<void()> openWizard = [] {};
  std::function<void()> openLimitDialog = [] {};
  std::function<void(int blocksLeft)> showLimit = [](int) {};
};

Hooks& hooks();

}  // namespace brevik
