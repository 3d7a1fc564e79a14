// The rooms of the game, by id. Opening one includes nothing of what stands in it.
#pragma once

#include <optional>
#include <string_view>

// clang-format off
#define BREVIK_ROOMS(X) \
  X(rm_start) X(rm_check_lang) X(rm_menu) X(rm_menu_game) X(rm_langsel) X(rm_menu_map) \
  X(rm_parental) X(rm_trans) X(rm_gymnastic) X(rm_for_tests) \
  X(rm_way1) X(rm_way2) X(rm_way3) X(rm_col_intro) X(rm_col_learn) \
  X(rm_col_cons1) X(rm_col_cons2) X(rm_col_repeat1) X(rm_col_repeat2) X(rm_col_repeat3) \
  X(rm_col_repeat4) X(rm_col_repeat5) X(rm_col_repeat6) X(rm_col_repeat7) X(rm_col_repeat8) \
  X(rm_col_repeat9) X(rm_col_outro) \
  X(rm_shapes_intro) X(rm_shapes_learn) X(rm_shapes_cons1) X(rm_shapes_cons2) X(rm_shapes_repeat1) \
  X(rm_shapes_repeat2) X(rm_shapes_repeat3) X(rm_shapes_repeat4) X(rm_shapes_repeat5) X(rm_shapes_repeat6) \
  X(rm_shapes_repeat7) X(rm_shapes_repeat8) X(rm_shapes_repeat9) X(rm_shapes_outro) \
  X(rm_emotions_intro) X(rm_emotions_repeat1) X(rm_emotions_repeat2) X(rm_emotions_repeat3) X(rm_emotions_repeat4) \
  X(rm_emotions_repeat5) X(rm_emotions_repeat6) X(rm_emotions_repeat7) X(rm_emotions_repeat8) X(rm_emotions_repeat9) \
  X(rm_emotions_repeat10) X(rm_emotions_outro) \
  X(rm_numbers_intro) X(rm_numbers_learn) X(rm_numbers_repeat1) X(rm_numbers_repeat2) X(rm_numbers_repeat3) \
  X(rm_numbers_repeat4) X(rm_numbers_repeat5) X(rm_numbers_repeat6) X(rm_numbers_repeat7) X(rm_numbers_repeat8) \
  X(rm_numbers_repeat9) X(rm_numbers_outro)
// clang-format on

namespace brevik {

/// Each course's rooms stand together, and numbered rooms in order.
enum class Room {
#define BREVIK_ROOM_ID(name) name,
  // The enum and the name table in rooms.cpp both expand this list, so a room's id is its position
  // there and also its index in the table. Moving a room changes its id.
  BREVIK_ROOMS(BREVIK_ROOM_ID)
#undef BREVIK_ROOM_ID
};
// Holds only while `rm_numbers_outro` is the last in the list.
inline constexpr int kRoomCount = int(Room::rm_numbers_outro) + 1;

std::string_view roomName(Room room);
// Needs the exact name, and is empty when no room has it.
std::optional<Room> roomNamed(std::string_view name);
Room currentRoom();
// Relies on the order of the list: everything from `rm_way1` on counts as a level, so a new menu
// room has to stand before it.
constexpr bool isLevelRoom(Room room) { return room >= Room::rm_way1; }

template <class T, class... Choices>
constexpr bool isOneOf(const T& value, const Choices&... choices) {
  // Stops at the first match, and gives false when there are no choices.
  return ((value == choices) || ...);
}

}  // namespace brevik
