// The pack service: an index and one archive a pack, over HTTP(S) or from a folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/services.hpp"

namespace brevik {

/// `address` is the folder that holds "index.json". Packs are installed below `saveFolder` + "/packs".
std::unique_ptr<Packs> connectPacks(std::string address, std::string caFile, std::string saveFolder);

/// The "file://" address of a path.
std::string fileAddress(std::string_view path);

/// What the index says of one pack.
struct PackEntry {
  std::string file;
  std::string sha256;
  uint64_t size;      ///< of the archive
  uint64_t unpacked;  ///< of the files in it, all told
};
using PackIndex = std::map<std::string, PackEntry, std::less<>>;

/// The packs of an "index.json"; none when it is not one. Entries that are not sound are left out.
std::optional<PackIndex> parsePackIndex(std::string_view text);
/// Unpacks a tar archive into `folder`. Takes plain files that stay inside the folder, up to `room` bytes of them;
/// anything else spoils the pack.
bool unpackPack(const std::filesystem::path& file, const std::filesystem::path& folder, uint64_t room,
                std::stop_token stop);

}  // namespace brevik
