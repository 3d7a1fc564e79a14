// The transports behind the remote values, the analytics sinks, web requests and the store.
#pragma once

#include <memory>

#include "engine/services.hpp"

namespace brevik {

/// Reads one JSON object, once.
std::unique_ptr<RemoteConfig> connectRemoteConfig(std::string url, std::string caFile);
/// Posts events in order, in batches: {"app_id": ..., "events": [{"name": ..., "text": ...}]}.
std::unique_ptr<AnalyticsSink> connectAnalytics(std::string url, std::string caFile);
std::unique_ptr<Web> connectWeb(std::string caFile, std::string saveFolder);

struct StoreSettings {
  std::string ratingUrl;
  std::string promotionUrl;
  bool alwaysOnline = false;  ///< what the game needs is on this machine
  bool opensLinks = true;
};
std::unique_ptr<Store> connectStore(StoreSettings settings);

/// Whether a link is a web or store link, and nothing else.
bool isStoreLink(std::string_view url);

}  // namespace brevik
