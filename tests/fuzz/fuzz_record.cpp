// Profiles, "parent.dat" and the .map files: a checksummed record, or a file that is set aside.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store/record.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto record = brevik::Record::fromSaved(bytes)) {
    for (const auto& [key, value] : record->entries()) (void)record->integer(key);
    // What is saved again reads back the same.
    if (brevik::Record::fromSaved(record->toSaved()) != record) std::abort();
  }
  (void)brevik::Record::fromJson(bytes);
  return 0;
}
