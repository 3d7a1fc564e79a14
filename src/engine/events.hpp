// What the game tells whoever is watching: the debug log, the driver, a test.
#pragma once

#include <string>
#include <string_view>

namespace brevik {

struct Event {
  enum class Kind { Room, Voice, Sound, Analytics1, Analytics2, Message, Service, Log, Missing };

  int frame = 0;
  Kind kind = Kind::Log;
  std::string name;
  std::string text;

  std::string_view kindName() const;
  bool operator==(const Event&) const = default;
};

void emit(Event::Kind kind, std::string_view name, std::string_view text = {});

/// Says that something asked for is not there. `what` is "picture", "sound", "voice", "animation", "skin", ...
void missing(std::string_view what, std::string_view name);

}  // namespace brevik
