// The voice scripts of every language.
#pragma once

#include "oven.hpp"

namespace bake {

void planVoices(const fs::path& folder, Oven& oven);

/// Every recorded line whose text or speaker changed after it was recorded, as a message that names the line and
/// the command that records it again, with any mistake in the scripts themselves.
std::vector<std::string> staleRecordings(const fs::path& folder);

}  // namespace bake
