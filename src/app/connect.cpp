// From the config file to the outside services. A service without an address stays the one that sends nothing.
#include "app/launch.hpp"
#include "platform/outside.hpp"
#include "platform/packs.hpp"

namespace brevik {
namespace {

bool isOnThisMachine(std::string_view address) {
  return address.starts_with("file:") || address.find("://localhost:") != std::string_view::npos ||
         address.find("://127.0.0.1:") != std::string_view::npos;
}

}  // namespace

Services connectServices(const Options& options, const Record& config) {
  const std::string caFile = config.text("ca_file");
  const std::string packs = config.text("packs_url", fileAddress(options.dataFolder() + "/packs/"));
  // Packs, web and store are connected whatever the config holds. The store is also told whether
  // the packs come from this machine.
  Services connected{.packs = connectPacks(packs, caFile, options.saveFolder()),
                     .web = connectWeb(caFile, options.saveFolder()),
                     .store = connectStore({config.text("rating_url"), config.text("store_promotion_url"),
                                            isOnThisMachine(packs), options.opensLinks})};
  if (const std::string url = config.text("remote_config_url"); !url.empty()) {
    connected.remote = connectRemoteConfig(url, caFile);
  }
  if (const std::string url = config.text("analytics1_url"); !url.empty())
    connected.analytics1 = connectAnalytics(url, caFile);
  // Each analytics address is tested by itself, so the second can be connected while the first
  // still sends nothing.
  if (const std::string url = config.text("analytics2_url"); !url.empty())
    connected.analytics2 = connectAnalytics(url, caFile);
  return connected;
}

}  // namespace brevik
