// Every outside service of the game, on loopback, from a folder.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/store/record.hpp"

namespace httplib {
class Server;
}

namespace brevik {

class Server {
 public:
  struct Folders {
    std::string answers;  ///< remote.json, mediation.json, promo.json; "{base}" in them is this server
    std::string packs;    ///< served as /packs
    std::string art;      ///< served as /art
    std::string out;      ///< gets the certificate
  };
  enum class Scheme { Http, Https };
  /// Hears each batch of analytics, on the server's threads.
  using OnBatch = std::function<void(const std::string& sink, const std::string& body)>;

  /// Throws when it cannot listen. Port 0 takes a free one. `addRoutes` goes before the server's own.
  Server(Folders folders, Scheme scheme, int port, OnBatch onBatch,
         const std::function<void(httplib::Server&)>& addRoutes = {});
  ~Server();

  /// Such as "https://localhost:8443".
  std::string base() const;
  /// The settings that point a game at this server.
  Record config() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace brevik
