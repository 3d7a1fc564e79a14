// A pack's archive, from the server: nothing it holds may land outside its folder, or beyond its room.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/packs.hpp"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kRoom = 1 << 20;

/// A folder of this process's own, emptied for each input.
const fs::path& place() {
  static const fs::path folder = fs::temp_directory_path() / ("brevik-fuzz-unpack-" + std::to_string(::getpid()));
  return folder;
}

uint64_t bytesBelow(const fs::path& folder) {
  uint64_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_symlink() || (!entry.is_regular_file() && !entry.is_directory())) std::abort();
    if (entry.is_regular_file()) total += entry.file_size();
  }
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fs::remove_all(place());
  fs::create_directories(place() / "in");
  const fs::path archive = place() / "archive";
  std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  const bool unpacked = brevik::unpackPack(archive, place() / "in", kRoom, {});
  if (unpacked && bytesBelow(place() / "in") > kRoom) std::abort();
  // Anything written beside the folder would be outside the pack.
  for (const auto& entry : fs::directory_iterator(place())) {
    if (entry.path().filename() != "in" && entry.path().filename() != "archive") std::abort();
  }
  return 0;
}
