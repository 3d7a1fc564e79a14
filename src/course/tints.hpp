// The pale fills behind the shapes levels and the emotions games.
#pragma once

#include <array>
#include <optional>

#include "engine/math.hpp"

namespace brevik {

/// One for each shape, in teaching order; nothing outside 0 to 6.
constexpr std::optional<Color> color_bg(int index) {
  constexpr std::array<uint32_t, 7> kTints{0xB2CFBA, 0xCCC4AE, 0xD0BEB3, 0xD3C0A2, 0xC8B7BC, 0xB5CDD1, 0xBBD1AE};
  if (index < 0 || index >= int(kTints.size())) return {};
  return Color::hex(kTints[index]);
}

}  // namespace brevik
