#include "drive/temporary_folder.hpp"

#include <filesystem>

namespace brevik {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  // In memory where there is such a place: the game syncs every save.
  path = ((fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) / "brevik-XXXXXX").string();
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace brevik
