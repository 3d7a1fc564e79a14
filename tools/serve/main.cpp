/*
 * Starts the local server from the command line, writes the config that points the game at it, and
 * then sleeps until a signal ends it. Batches that the server receives are printed as they come,
 * each after the name of its sink.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "engine/store/files.hpp"
#include "serve/server.hpp"

int main(int argc, char** argv) {
  using brevik::Server;
  // The default folders lie beside the executable, so they do not depend on where it is started.
  const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  Server::Folders folders{build + "/serve-sample", build + "/packs", build + "/baked", build + "/served"};
  int port = 8443;
  bool plain = false;
  CLI::App command("Serves the game's packs, remote values, analytics, adverts and promotion on this machine",
                   "brevik-serve");
  command.add_option("FOLDER", folders.answers, "Holds remote.json, mediation.json and promo.json")
      ->check(CLI::ExistingDirectory);
  command.add_option("--packs", folders.packs, "Served as /packs")->check(CLI::ExistingDirectory);
  command.add_option("--art", folders.art, "Served as /art")->check(CLI::ExistingDirectory);
  command.add_option("--out", folders.out, "Where to write config.json and the certificate");
  command.add_option("--port", port, "0 takes a free one")->check(CLI::Range(0, 65535));
  command.add_flag("--http", plain, "Without TLS; adverts and promotion then cannot be reached");
  CLI11_PARSE(command, argc, argv);
  // The config names the certificate by this path, and a relative one would fail for a game
  // started in another folder.
  folders.out = std::filesystem::absolute(folders.out);

  // Blocked before the server's threads start, so that only this one hears them.
  sigset_t endings;
  sigemptyset(&endings);
  for (const int ending : {SIGINT, SIGTERM}) sigaddset(&endings, ending);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  // Flushes at every line, so that batches show up at once even when the output goes to a pipe or
  // a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    const Server server(folders, plain ? Server::Scheme::Http : Server::Scheme::Https, port,
                        [](const std::string& sink, const std::string& body) { fmt::print("{} {}\n", sink, body); });
    const std::string config = folders.out + "/config.json";
    // Written only after the server is up, since with port 0 the real port is not known before.
    if (!brevik::writeWholeFile(config, server.config().toJson())) throw std::runtime_error("cannot write " + config);
    fmt::print("Serving on {}. Now run: ./play --config {}\n", server.base(), config);
    int ending = 0;
    // Returns 0 when a signal arrives, which becomes the exit status, and leaving the block stops
    // the server.
    return sigwait(&endings, &ending);
  } catch (const std::exception& error) {
    fmt::print(stderr, "brevik-serve: {}\n", error.what());
    return 1;
  }
}
