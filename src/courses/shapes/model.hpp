// The seven shapes: their names, the block of levels that teaches each, and the course's tints.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math.hpp"

namespace brevik {

/// In teaching order. A "comb" is a regular hexagon.
inline constexpr std::array<std::string_view, 7> kShapes{"circle",  "square", "triangle", "rectangle",
                                                         "rhombus", "oval",   "comb"};

/// The shape taught in a block of three levels; "noone" for a block of games.
std::string return_shapes(int block);

/// The fill behind the current level: its shape's, or else its room's.
Color col_bg();

/// The tint of a part of the rocket; white for any other name.
Color col_ret_rep6(std::string_view part);

}  // namespace brevik
