// The pack server's "index.json".
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store/files.hpp"
#include "platform/packs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto index = brevik::parsePackIndex(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!index) return 0;
  for (const auto& [name, entry] : *index) {
    // Only packs that stay in their folder, of sizes that the game accepts, are listed.
    if (!brevik::isSafePath(name) || !brevik::isSafePath(entry.file)) std::abort();
    if (entry.size > uint64_t(1) << 30 || entry.unpacked > uint64_t(1) << 30) std::abort();
  }
  return 0;
}
