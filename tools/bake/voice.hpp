// The voice scripts of every language.
#pragma once

#include "oven.hpp"

namespace bake {

void planVoices(const fs::path& folder, Oven& oven);

}  // namespace bake
