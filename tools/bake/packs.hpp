// Shares the baked files out between the bundle and the downloadable packs.
#pragma once

#include <map>

#include "util.hpp"

namespace bake {

/// `files` holds every file below `out`/baked, each with a key that changes when it does.
void writeBundleAndPacks(const fs::path& out, const std::map<std::string, std::string>& files);

}  // namespace bake
