// A folder that goes, with all that it holds, when this does.
#pragma once

#include <string>

namespace brevik {

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  std::string path;
};

}  // namespace brevik
