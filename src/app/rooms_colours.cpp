#include "app/room_table.hpp"
#include "courses/colours/blotch.hpp"

namespace brevik {

RoomTable coloursRooms() {
  RoomTable rooms;
  rooms.emplace_back(Room::rm_col_learn, place<obj_col_learn_control>);
  return rooms;
}

}  // namespace brevik
