#include "app/room_table.hpp"

namespace brevik {

RoomTable emotionsRooms() {
  RoomTable rooms;
  return rooms;
}

}  // namespace brevik
