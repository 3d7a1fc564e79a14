/*
 * Pairs the rooms of the colours course with the functions that fill them. populateRoom searches
 * this table by room id, so the order of the rows carries no meaning, and a second row for the
 * same room would never be reached. Nothing is spawned while the table is built.
 */
#include "app/room_table.hpp"
#include "courses/colours/apples.hpp"
#include "courses/colours/backpack.hpp"
#include "courses/colours/blotch.hpp"
#include "courses/colours/brushes.hpp"
#include "courses/colours/cups.hpp"
#include "courses/colours/find_colour.hpp"
#include "courses/colours/flower.hpp"
#include "courses/colours/home_tree.hpp"
#include "courses/colours/house.hpp"
#include "courses/colours/learn_variants.hpp"
#include "courses/colours/meal.hpp"
#include "courses/colours/presents.hpp"
#include "courses/colours/rockets.hpp"
#include "courses/colours/socks.hpp"
#include "courses/colours/tap_colours.hpp"
#include "courses/colours/tap_things.hpp"
#include "courses/colours/witch.hpp"

namespace brevik {

RoomTable coloursRooms() {
  RoomTable rooms;
  // place<...> is named without a call, so the row holds a plain function pointer, and the
  // controller is made when the room is populated.
  rooms.emplace_back(Room::rm_way1, place<obj_way_control_1>);
  rooms.emplace_back(Room::rm_way2, place<obj_way_control_2>);
  rooms.emplace_back(Room::rm_way3, place<obj_way_control_3>);
  rooms.emplace_back(Room::rm_col_intro, place<obj_col_intro_control>);
  rooms.emplace_back(Room::rm_col_outro, place<obj_col_outro_control>);
  // The setting is read on each entry to the room, not when the table is made. Just the exact text
  // "variants" chooses obj_learn_control; anything else, such as a missing setting, gives
  // obj_col_learn_control. The lambda captures nothing, which lets it become the function pointer
  // that RoomTable holds.
  rooms.emplace_back(Room::rm_col_learn, [] {
    config().text("colours_learn") == "variants" ? place<obj_learn_control>() : place<obj_col_learn_control>();
  });
  rooms.emplace_back(Room::rm_col_cons1, place<obj_col_cons1_control>);
  rooms.emplace_back(Room::rm_col_cons2, place<obj_col_cons2_control>);
  rooms.emplace_back(Room::rm_col_repeat1, place<obj_control_repeat1>);
  rooms.emplace_back(Room::rm_col_repeat2, place<obj_control_col_rpt2>);
  rooms.emplace_back(Room::rm_col_repeat3, place<obj_control_col_rpt3>);
  rooms.emplace_back(Room::rm_col_repeat4, place<obj_control_col_rpt4>);
  rooms.emplace_back(Room::rm_col_repeat5, place<obj_control_col_rpt5>);
  rooms.emplace_back(Room::rm_col_repeat6, place<obj_control_col_rpt6>);
  rooms.emplace_back(Room::rm_col_repeat7, place<obj_control_col_rpt7>);
  rooms.emplace_back(Room::rm_col_repeat8, place<obj_control_col_rpt8>);
  rooms.emplace_back(Room::rm_col_repeat9, place<obj_control_col_rpt9>);
  return rooms;
}

}  // namespace brevik
