#include "app/room_table.hpp"
#include "courses/numbers/baskets.hpp"
#include "courses/numbers/colouring.hpp"
#include "courses/numbers/marathon.hpp"
#include "courses/numbers/maze.hpp"

namespace brevik {

RoomTable numbersRooms() {
  return {
      {Room::rm_numbers_repeat5, place<obj_precontrol_rep5>},
      {Room::rm_numbers_repeat6, place<obj_control_numbers_repeat6>},
      {Room::rm_numbers_repeat7, place<obj_control_numbers_repeat7>},
      {Room::rm_numbers_repeat8, place<obj_control_numbers_repeat8>},
  };
}

}  // namespace brevik
