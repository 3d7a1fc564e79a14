/*
 * Maps the course's blocks, rooms and rocket parts to shape names and colours.
 */
#include "courses/shapes/model.hpp"

#include "core/log.hpp"
#include "core/rooms.hpp"
#include "core/shared.hpp"
#include "course/tints.hpp"

namespace brevik {

std::string return_shapes(int block) {
  constexpr std::array kBlocks{0, 1, 2, 4, 5, 7, 8};
  dlog(std::to_string(block));
  // A block's position in `kBlocks` is its shape's index: block 4 is at position 3 and gives
  // "rectangle", while 3 and 6 are not listed and give "noone".
  const auto found = std::ranges::find(kBlocks, block);
  return std::string(found == kBlocks.end() ? "noone" : kShapes[found - kBlocks.begin()]);
}

Color col_bg() {
  // A name outside the list gives 7, one past the last shape. The room's colour is used when
  // `color_bg` has none for the index.
  const int shape = int(std::ranges::find(kShapes, shared().current_shapes) - kShapes.begin());
  return color_bg(shape).value_or(Color::hex(currentRoom() == Room::rm_shapes_repeat7 ? 0xC7D9E1 : 0xC1BFC2));
}

Color col_ret_rep6(std::string_view part) {
  if (part == "triangle") return {86, 189, 3};
  if (part == "rectangle") return {253, 58, 27};
  if (isOneOf(part, "square", "circle")) return {62, 134, 251};
  if (isOneOf(part, "rhombus", "rhombus1", "rhombus2")) return {184, 71, 194};
  return kWhite;
}

}  // namespace brevik
