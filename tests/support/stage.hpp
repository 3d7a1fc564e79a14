// An empty room with the game running around it, for testing one thing by itself.
#pragma once

#include "core/room_change.hpp"
#include "support/play.hpp"

namespace brevik {

struct Stage : Play {
  explicit Stage(Setup how = {.run = 2}) : Play(std::move(how)) {
    room(Room::rm_for_tests);
    destroyAll<RoomSnapshot>();
    step();
    events.clear();
  }
};

}  // namespace brevik
