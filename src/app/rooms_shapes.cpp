#include "app/room_table.hpp"

namespace brevik {

RoomTable shapesRooms() {
  RoomTable rooms;
  return rooms;
}

}  // namespace brevik
