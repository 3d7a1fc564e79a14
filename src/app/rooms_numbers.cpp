#include "app/room_table.hpp"

namespace brevik {

RoomTable numbersRooms() {
  RoomTable rooms;
  return rooms;
}

}  // namespace brevik
