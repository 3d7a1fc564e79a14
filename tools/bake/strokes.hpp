// Path assets: points spaced evenly along pen strokes, one "x y" a line.
#pragma once

#include "oven.hpp"

namespace bake {

void planStrokes(const Node& document, Oven& oven);

}  // namespace bake
