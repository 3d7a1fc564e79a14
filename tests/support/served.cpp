/*
 * A local server runs over a temporary copy of the sample answers and records what it is sent. Its
 * callback files each body under its sink while the test reads them back, so one mutex guards the
 * map on both sides. The server is the last member, so the mutex and the map exist before its
 * first callback and outlive it.
 */
#include "support/served.hpp"

#include <thread>

namespace brevik {
namespace {

Server::Folders foldersIn(const std::string& own) {
  const std::string data = Options().dataFolder();
  std::filesystem::copy(data + "/serve-sample/", own);
  return {own, data + "/packs", data + "/bundle", own};
}

}  // namespace

Served::Served(const std::function<void(httplib::Server&)>& addRoutes, Server::Scheme scheme)
    : server(
          foldersIn(folder.path), scheme, 0,
          [this](const std::string& sink, const std::string& body) {
            const std::lock_guard lock(mutex);
            received.emplace(sink, body);
          },
          addRoutes) {}

std::vector<std::string> Served::batches(const std::string& sink) {
  const std::lock_guard lock(mutex);
  std::vector<std::string> bodies;
  for (auto [at, end] = received.equal_range(sink); at != end; ++at) bodies.push_back(at->second);
  return bodies;
}

void eventually(const std::function<bool()>& condition, Session* game) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!condition()) {
    // This limit is real time, not frames, because the server's threads do not advance with the
    // game. The short sleep below leaves them time to run.
    if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("waited in vain");
    if (game) game->step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace brevik
