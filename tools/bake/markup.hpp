// A drawing in the baker's hands is a piece of SVG text that refers to nothing outside itself.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "source.hpp"

namespace bake {

using Markup = std::string;

struct Rgb {
  double r = 1, g = 1, b = 1;
  Rgb operator*(const Rgb& other) const { return {r * other.r, g * other.g, b * other.b}; }
  bool operator==(const Rgb&) const = default;
  std::string hex() const;
};

/// `#RGB` or `#RRGGBB`.
std::optional<Rgb> parseColour(std::string_view text);
Rgb colourOf(const Node& node);

/// Old colour to new colour, both as `Rgb::hex` writes them.
using Swaps = std::map<std::string, std::string>;

/// Reads a `recolor` entry. Fails on a colour that `drawing`, if one is given, does not use.
Swaps swapsOf(const Node& recolor, const Markup& drawing);
Markup recoloured(const Markup& drawing, const Swaps& swaps);
Markup tinted(const Markup& drawing, Rgb tint);
Markup silhouette(const Markup& drawing, Rgb colour);
Markup transformed(const Markup& drawing, const std::string& transform, double alpha = 1);
/// The drawing on a rim of one colour.
Markup outlined(const Markup& drawing, double width, Rgb colour);
/// The part of the drawing that lies within `shape`.
Markup masked(const Markup& drawing, const Markup& shape);
/// The drawing centred on the origin and scaled to fill a box. It is measured only when it is rendered.
Markup fitted(const Markup& drawing, Point size);

/// Gradients and clip paths carry ids that begin with this.
inline constexpr std::string_view kDefinitionPrefix = "def-";

}  // namespace bake
