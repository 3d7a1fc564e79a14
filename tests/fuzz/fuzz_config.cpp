// The config file named on the command line: hosts, ids and keys, as JSON.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/options.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file =
      std::filesystem::temp_directory_path() / ("brevik-fuzz-config-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  brevik::Options options;
  options.configFile = file;
  try {
    const brevik::Record config = options.readConfig();
    for (const char* key : {"ca_file", "packs_url", "rating_url", "store_promotion_url", "remote_config_url",
                            "analytics1_url", "analytics2_url", "promotion_host"}) {
      (void)config.text(key);
    }
  } catch (const std::runtime_error&) {
    // Told to the user, and the game does not start.
  }
  return 0;
}
