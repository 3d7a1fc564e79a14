/*
 * Declares the command line and works out the folders and settings that follow from it.
 * addGameOptions binds the options to the fields of an Options, parseCommandLine fills them, and
 * the folder methods are asked afterwards. Those methods store nothing and look at the environment
 * and the disk on each call. A problem with a folder or the config is thrown as a runtime_error
 * with a line for the user.
 */
#include "app/options.hpp"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/store/files.hpp"

namespace brevik {
namespace {

namespace fs = std::filesystem;

Vec2 parseSize(const std::string& text) {
  constexpr int kSmallest = 64, kLargest = 8192;
  int width = 0, height = 0;
  char extra = 0;
  // The %c must stay unread: "1280x720" gives 2 and passes, "1280x720p" gives 3 and is refused,
  // "1280" gives 1. Five digits at most keep each number within an int. Both sides must lie from
  // 64 to 8192, ends included.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || std::min(width, height) < kSmallest ||
      std::max(width, height) > kLargest) {
    throw CLI::ValidationError("--window", "expected a size such as 1280x720");
  }
  return {width, height};
}

// getenv gives null for an unset variable, which a std::string cannot be made from. Unset and
// empty read the same to the callers.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string Options::saveFolder() const {
  // A folder given by hand is used as it stands, without the build's suffix, so two builds given
  // the same one share it.
  if (!saveDir.empty()) return fs::absolute(saveDir);
  std::string data = environment("XDG_DATA_HOME");
  // HOME is needed just when XDG_DATA_HOME does not settle the place.
  if (data.empty() && environment("HOME").empty())
    throw std::runtime_error("no home folder to save in: give --save-dir");
  if (data.empty()) data = environment("HOME") + "/.local/share";
  // The desktop build unlocks levels at startup, so it keeps its progress in a folder of its own.
  return data + (build == Build::Desktop ? "/brevik-desktop" : "/brevik");
}

std::string Options::dataFolder() const {
  if (!dataDir.empty()) return fs::absolute(dataDir);
  // The link leads to the running program itself, whatever the working folder is. For
  // /usr/bin/brevik, beside is /usr/bin and installed is /usr/share/brevik, which is used if it
  // exists and /usr/bin holds no bundle.
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = beside.parent_path() / "share/brevik";
  return !fs::exists(beside / "bundle") && fs::exists(installed) ? installed : beside;
}

std::string Options::bundleFolder() const {
  // The second try lets the data folder be the bundle itself. A builtin folder inside is what
  // marks the right one.
  for (const std::string& folder : {dataFolder() + "/bundle", dataFolder()}) {
    if (fs::is_directory(folder + "/builtin")) return folder;
  }
  throw std::runtime_error(fmt::format("the game's pictures and sounds are not in {}: run ./play", dataFolder()));
}

Record Options::readConfig() const {
  // No --config is not a mistake: the empty record leaves each setting at its reader's fallback. A
  // file that was named must be readable.
  if (configFile.empty()) return {};
  const auto text = readWholeFile(configFile);
  if (!text) throw std::runtime_error(fmt::format("cannot read the config file {}", configFile));
  const auto settings = Record::fromJson(*text);
  if (!settings) throw std::runtime_error(fmt::format("the config file {} is not a JSON object", configFile));
  return *settings;
}

void addGameOptions(CLI::App& command, Options& options) {
  // Static, because the lambda for --build reads it during the parse, after this function has
  // returned. The lambdas and bound fields also refer to options, which must therefore outlive the
  // parse.
  static const std::map<std::string, Build> kBuilds{
      {"phone", Build::Phone}, {"ios", Build::Ios}, {"hd", Build::Hd}, {"desktop", Build::Desktop}};
  command.set_version_flag("--version", "Tunzel! Brevik " BREVIK_VERSION);
  command
      .add_option_function<std::string>(
          "--build", [&options](const std::string& name) { options.build = kBuilds.at(name); },
          "phone (the default), or desktop for developers")
      ->check(CLI::IsMember(kBuilds));
  command
      .add_option_function<std::string>(
          "--window", [&options](const std::string& size) { options.window = parseSize(size); }, "1280x720 by default")
      ->type_name("WxH");
  command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  command.add_option("--save-dir", options.saveDir, "Where progress is kept")->type_name("DIR");
  command.add_option("--data-dir", options.dataDir, "The folder that holds bundle/ and packs/")->type_name("DIR");
  command.add_option("--config", options.configFile, "Hosts, ids and keys, as JSON")->type_name("FILE");
  command.add_option("--log", options.logFile, "Write the debug log here")->type_name("FILE");
}

std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv) {
  try {
    command.parse(argc, argv);
    return {};
  } catch (const CLI::Success& asked) {
    // Prints the help or version text that was asked for and gives its exit status.
    return command.exit(asked);
  } catch (const CLI::ParseError& mistake) {
    fmt::print(stderr, "{}: {} (see --help)\n", command.get_name(), mistake.what());
    return 2;
  }
}

}  // namespace brevik
