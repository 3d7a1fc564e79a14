// Still pictures and strips of frames.
#pragma once

#include "catalogue.hpp"
#include "oven.hpp"

namespace bake {

/// Pixels per unit: backdrops are soft, and cost too much to fill at full sharpness.
double densityFor(Box box);

void planPicture(const Node& document, Catalogue& catalogue, Oven& oven);

}  // namespace bake
