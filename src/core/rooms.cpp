/*
 * Turns room ids into names and back through one table, built from the same list as the enum.
 */
#include "core/rooms.hpp"

#include "engine/world/world.hpp"

namespace brevik {
namespace {

constexpr std::string_view kNames[] = {
#define BREVIK_ROOM_NAME(name) #name,
    BREVIK_ROOMS(BREVIK_ROOM_NAME)
#undef BREVIK_ROOM_NAME
};

}  // namespace

std::string_view roomName(Room room) { return kNames[int(room)]; }

std::optional<Room> roomNamed(std::string_view name) {
  const auto* found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return {};
  return Room(found - kNames);
}

// A negative id is read as the first room, `rm_start`.
Room currentRoom() { return Room(std::max(0, world().room().id)); }

}  // namespace brevik
