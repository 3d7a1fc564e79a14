// The sample server on a free port, in a folder of its own.
#pragma once

#include <filesystem>
#include <mutex>

#include "drive/temporary_folder.hpp"
#include "serve/server.hpp"
#include "support/play.hpp"

namespace brevik {

class Served {
 public:
  /// The answers start as a copy of the sample's.
  explicit Served(const std::function<void(httplib::Server&)>& addRoutes = {},
                  Server::Scheme scheme = Server::Scheme::Https);

  /// The bodies that a sink has been sent so far.
  std::vector<std::string> batches(const std::string& sink);
  /// A game that uses this server for everything, and has no pack yet.
  Setup setup() const { return {.run = 2, .allPacks = false, .config = server.config()}; }

  const TemporaryFolder folder;

 private:
  std::mutex mutex;
  std::multimap<std::string, std::string> received;

 public:
  Server server;
};

/// Runs frames, or only waits when there is no game, until `condition` holds. Servers run on the machine's time.
void eventually(const std::function<bool()>& condition, Session* game = nullptr);

}  // namespace brevik
