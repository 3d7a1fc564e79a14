// Remote values: a JSON object from the server, passed from the worker to the game as text and read again.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store/record.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto values = brevik::Record::fromJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!values) return 0;
  const auto passed = brevik::Record::fromJson(values->toJson());
  if (passed != values) std::abort();
  // As the hub takes them: each value a number, limited before it becomes an int.
  constexpr double kLargestRemoteValue = 1e7;
  for (const auto& [key, value] : passed->entries()) {
    (void)int(std::clamp(passed->number(key), -kLargestRemoteValue, kLargestRemoteValue));
    (void)passed->integer(key);
  }
  return 0;
}
