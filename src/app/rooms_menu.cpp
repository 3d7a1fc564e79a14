/*
 * Pairs the rooms outside the courses, from the start room to the parental area, with the
 * functions that fill them. Some rows place a single controller, others call a function that
 * decides what to do.
 */
#include "app/room_table.hpp"
#include "app/startup.hpp"
#include "course/entry_room.hpp"
#include "course/eye_break.hpp"
#include "course/game_menu.hpp"
#include "course/map.hpp"
#include "course/transition.hpp"
#include "parental/area.hpp"
#include "parental/gate.hpp"
#include "text/language_screen.hpp"

namespace brevik {

RoomTable menuRooms() {
  RoomTable rooms;
  rooms.emplace_back(Room::rm_start, openStartRoom);
  rooms.emplace_back(Room::rm_menu_map, openCourseMap);
  rooms.emplace_back(Room::rm_trans, place<obj_col_map_trans>);
  rooms.emplace_back(Room::rm_gymnastic, place<obj_eyegym_fox>);
  // Deliberately adds nothing, like a room missing from the tables.
  rooms.emplace_back(Room::rm_for_tests, [] {});
  rooms.emplace_back(Room::rm_check_lang, routePlayer);
  rooms.emplace_back(Room::rm_langsel, openLanguageScreen);
  rooms.emplace_back(Room::rm_menu, place<obj_menu_control>);
  // Two objects stand here, so place alone is not enough.
  rooms.emplace_back(Room::rm_menu_game, [] {
    place<menu_game_control>();
    spawn<obj_btnParental>(kParentalButtonPlace);
  });
  rooms.emplace_back(Room::rm_parental, openParentalArea);
  return rooms;
}

}  // namespace brevik
