// What stands in each room.
#pragma once

#include "core/rooms.hpp"
#include "engine/world/world.hpp"

namespace brevik {

/// Makes what is placed in a room; a level room also gets its home button.
void populateRoom(Room room);

using RoomTable = std::vector<std::pair<Room, void (*)()>>;

/// A room that holds one controller, at its centre.
template <class Controller>
void place() {
  spawn<Controller>(roomCentre());
}

RoomTable menuRooms();
RoomTable coloursRooms();
RoomTable shapesRooms();
RoomTable emotionsRooms();
RoomTable numbersRooms();

}  // namespace brevik
