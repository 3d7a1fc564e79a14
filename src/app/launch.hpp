// Puts a game together and opens its first room.
#pragma once

#include "app/options.hpp"
#include "core/game.hpp"

namespace brevik {

/// The save folder, then the installed packs, then the bundle, then `extra`.
Files gameFiles(const Options& options, std::vector<std::string> extra = {});
/// The outside services, as the config file sets them up.
Services connectServices(const Options& options, const Record& config);
/// Writes each event to the file of `--log`; does nothing without one.
std::function<void(const Event&)> eventLog(const Options& options);

std::unique_ptr<Game> launch(Host host, Build build, Record config);

}  // namespace brevik
