// The pack service: an index and one archive a pack, over HTTP(S) or from a folder.
#pragma once

#include <memory>

#include "engine/services.hpp"

namespace brevik {

/// `address` is the folder that holds "index.json". Packs are installed below `saveFolder` + "/packs".
std::unique_ptr<Packs> connectPacks(std::string address, std::string caFile, std::string saveFolder);

/// The "file://" address of a path.
std::string fileAddress(std::string_view path);

}  // namespace brevik
