// Effects and music.
#pragma once

#include "oven.hpp"

namespace bake {

/// One document of content/sound: effects by name.
void planEffects(const Node& document, Oven& oven);
/// One tune of content/music.
void planMusic(const fs::path& file, Oven& oven);

}  // namespace bake
