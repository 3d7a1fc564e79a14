// The command line, and the folders and settings that it names.
#pragma once

#include "core/shared.hpp"

namespace CLI {
class App;
}

namespace brevik {

struct Options {
  Build build = Build::Phone;
  Vec2 window{1280, 720};
  bool fullscreen = false;
  std::string saveDir;  ///< empty: the user's data folder
  std::string dataDir;  ///< holds "bundle" and "packs"; empty: beside the program
  std::string configFile;
  std::string logFile;
  bool opensLinks = true;  ///< off where no person sits at the machine

  // Each throws, with a line for the user, when what it names is not there.
  std::string saveFolder() const;
  std::string dataFolder() const;
  std::string bundleFolder() const;
  Record readConfig() const;
};

void addGameOptions(CLI::App& command, Options& options);
/// Reads the command line. Gives the exit status when the program is to end here: after help, or a mistake.
std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv);

}  // namespace brevik
