// Scenes: each is played through frame by frame and flattened into one skeleton and its atlas.
#pragma once

#include "catalogue.hpp"
#include "oven.hpp"

namespace bake {

void planScene(const Node& document, Catalogue& catalogue, Oven& oven);

}  // namespace bake
