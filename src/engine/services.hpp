// The world outside the device. Each class is also the service of a game with no network: it sends nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/record.hpp"

namespace brevik {

/// News from outside. Every object hears it at the start of a frame.
struct Notice {
  enum class Kind { System, Social, Web, PictureLoaded };
  Kind kind;
  Record data;
};

class Service {
 public:
  virtual ~Service() = default;
  /// Hands over what has happened since the last frame. Never waits.
  virtual std::vector<Notice> poll() { return {}; }
};

/// Downloadable packs. Its notices are Social, with "id" "remote_assets" and "status" "download" (with "total_size"
/// and "downloaded_size"), "complete" or "error".
class Packs : public Service {
 public:
  static constexpr std::string_view kReady = R"({"r":"ready"})";
  static constexpr std::string_view kNotReady = R"({"r":"not_ready"})";
  static constexpr std::string_view kStarted = R"({"r":"start"})";
  static constexpr std::string_view kError = R"({"r":"error"})";

  /// The names of the packs in a folder such as "./sound/", without the folder.
  virtual std::vector<std::string> list(std::string_view /*folder*/) { return {}; }
  virtual std::string check(std::string_view /*pack*/) { return std::string(kError); }
  virtual std::string download(std::string_view /*pack*/) { return std::string(kError); }
  virtual void cancel() {}

  bool ready(std::string_view pack) { return check(pack) == kReady; }
};

/// Numbers that can be changed from afar. A fetch ends in a Social notice with "id" "remote_config" and "fetch".
class RemoteConfig : public Service {
 public:
  /// `pairs` is "key;value;key;value".
  virtual void setDefaults(std::string_view pairs);
  double number(std::string_view key) const { return fetched.number(key, defaults.number(key)); }

 protected:
  Record defaults;
  Record fetched;
};

class AnalyticsSink : public Service {
 public:
  virtual void start(std::string_view /*applicationId*/, std::string_view /*secretKey*/) {}
  virtual void send(std::string_view /*event*/, std::string_view /*text*/) {}
};

/// Requests over HTTP(S). Each gives its number, and ends in a Web notice with that "id", "status" (0, or below 0
/// for a failure) and, for a text, "result".
class Web : public Service {
 public:
  virtual int getText(std::string_view /*url*/) { return fail(); }
  /// `file` is a name in the save folder.
  virtual int getFile(std::string_view /*url*/, std::string_view /*file*/) { return fail(); }
  std::vector<Notice> poll() override;

 private:
  int fail();

  int requests = 0;
  std::vector<Notice> failures;
};

class Store : public Service {
 public:
  virtual bool online() { return false; }
  virtual void openLink(std::string_view /*url*/) {}
  virtual void askForRating() {}
  /// Whether it showed something.
  virtual bool promote(std::string_view /*placement*/) { return false; }
  virtual bool isInstalled(std::string_view /*application*/) { return false; }
};

struct Services {
  std::unique_ptr<Packs> packs = std::make_unique<Packs>();
  std::unique_ptr<RemoteConfig> remote = std::make_unique<RemoteConfig>();
  std::unique_ptr<AnalyticsSink> analytics1 = std::make_unique<AnalyticsSink>();
  std::unique_ptr<AnalyticsSink> analytics2 = std::make_unique<AnalyticsSink>();
  std::unique_ptr<Web> web = std::make_unique<Web>();
  std::unique_ptr<Store> store = std::make_unique<Store>();

  std::vector<Notice> poll();
};

Services& services();

}  // namespace brevik
