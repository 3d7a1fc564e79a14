/*
 * Finds a room's function by searching the five tables in turn, and calls it to fill the room.
 */
#include "app/room_table.hpp"

#include "ui/buttons.hpp"

namespace brevik {
namespace {

auto populatorOf(Room room) -> void (*)() {
  for (const auto table : {menuRooms, coloursRooms, shapesRooms, emotionsRooms, numbersRooms}) {
    for (const auto& [id, populate] : table()) {
      if (id == room) return populate;
    }
  }
  // An unlisted room is no error; it gets at most the home button.
  return nullptr;
}

}  // namespace

void populateRoom(Room room) {
  if (isLevelRoom(room)) spawn<obj_btnHome>(kHomeButtonPlace);
  if (const auto populate = populatorOf(room)) populate();
}

}  // namespace brevik
