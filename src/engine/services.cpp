/*
 * Holds the parts of the services that work without a network: reading default numbers, failing
 * web requests and gathering notices.
 */
#include "engine/services.hpp"

#include <sstream>
#include <utility>

namespace brevik {

void RemoteConfig::setDefaults(std::string_view pairs) {
  std::istringstream in{std::string(pairs)};
  // A last key without a value is dropped: "a;1;b" sets just `a`.
  for (std::string key, value; std::getline(in, key, ';') && std::getline(in, value, ';');) {
    defaults.set(key, std::strtod(value.c_str(), nullptr));
  }
}

int Web::fail() {
  // The caller gets this same number back, and finds the failure under it at the next poll.
  failures.push_back({Notice::Kind::Web, Record().set("id", ++requests).set("status", -1)});
  return requests;
}

std::vector<Notice> Web::poll() { return std::exchange(failures, {}); }

std::vector<Notice> Services::poll() {
  std::vector<Notice> notices;
  // This order is the order in which notices are handed on.
  for (Service* service : std::initializer_list<Service*>{packs.get(), remote.get(), analytics1.get(), analytics2.get(),
                                                          web.get(), store.get()}) {
    for (Notice& notice : service->poll()) notices.push_back(std::move(notice));
  }
  return notices;
}

}  // namespace brevik
