/*
 * Pairs the rooms of the numbers course with the controllers placed in them. populateRoom takes
 * the first row whose id matches, so each room should stand here once.
 */
#include "app/room_table.hpp"
#include "courses/numbers/baskets.hpp"
#include "courses/numbers/colouring.hpp"
#include "courses/numbers/count_items.hpp"
#include "courses/numbers/crabs.hpp"
#include "courses/numbers/marathon.hpp"
#include "courses/numbers/maze.hpp"
#include "courses/numbers/meet_number.hpp"
#include "courses/numbers/pearls.hpp"
#include "courses/numbers/starfish.hpp"
#include "courses/numbers/voyage_movies.hpp"

namespace brevik {

RoomTable numbersRooms() {
  // Rooms and controllers are matched by these rows alone, not by name: rm_numbers_learn gets
  // obj_control_learn0, and rm_numbers_repeat4 gets obj_precontrol.
  return {{Room::rm_numbers_intro, place<obj_control_num_intro>},
          {Room::rm_numbers_learn, place<obj_control_learn0>},
          {Room::rm_numbers_repeat1, place<obj_control_numbers_repeat1>},
          {Room::rm_numbers_repeat2, place<obj_control_numbers_repeat2>},
          {Room::rm_numbers_repeat3, place<obj_control_numbers_repeat3>},
          {Room::rm_numbers_repeat4, place<obj_precontrol>},
          {Room::rm_numbers_repeat5, place<obj_precontrol_rep5>},
          {Room::rm_numbers_repeat6, place<obj_control_numbers_repeat6>},
          {Room::rm_numbers_repeat7, place<obj_control_numbers_repeat7>},
          {Room::rm_numbers_repeat8, place<obj_control_numbers_repeat8>},
          {Room::rm_numbers_repeat9, [] {}},
          {Room::rm_numbers_outro, place<obj_control_num_outro>}};
}

}  // namespace brevik
