// "settings.ini": whatever a damaged file still holds is read, and what is written back reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/settings.hpp"
#include "engine/store/record.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  brevik::IniFile read;
  read.parse(bytes);
  (void)brevik::f_real(read.get("rate", "runCnt", "0"));
  (void)brevik::isLanguageCode(read.get("main", "lang", "XX"));

  const std::string written = read.text();
  brevik::IniFile again;
  if (!again.parse(written) || again.text() != written) std::abort();
  return 0;
}
