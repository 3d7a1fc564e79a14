#include "app/room_table.hpp"
#include "app/startup.hpp"

namespace brevik {

RoomTable menuRooms() {
  RoomTable rooms;
  rooms.emplace_back(Room::rm_start, openStartRoom);
  rooms.emplace_back(Room::rm_for_tests, [] {});
  return rooms;
}

}  // namespace brevik
