/*
 * Connects the engine's service interfaces to the network and the desktop. Remote values and web
 * requests run as jobs on a worker, and their results wait as notices until the game polls for
 * them. Analytics instead keeps a thread and a queue of its own, both behind one mutex, and sends
 * events in batches with a growing pause after failures. The store opens only links that pass one
 * check of scheme and characters, and looks for installed applications among the desktop entries.
 * The functions at the end hand each class out behind its interface.
 */
#include "platform/outside.hpp"

#include <SDL_misc.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/events.hpp"
#include "engine/store/files.hpp"
#include "platform/http.hpp"

namespace brevik {
namespace {

using namespace std::chrono_literals;

class RemoteConfigService : public RemoteConfig {
 public:
  RemoteConfigService(std::string url, std::string caFile) {
    worker.run([this, request = Transfer{std::move(url), std::move(caFile), 64 << 10}](std::stop_token stop) {
      // A failed fetch is parsed as empty text, so a lost connection and a broken answer both go
      // through the one test of `values` below.
      const auto values = Record::fromJson(fetch(request, stop).value_or(""));
      worker.post(
          {Notice::Kind::Social, Record().set("fetch", values ? 1 : 0).set("values", values ? values->toJson() : "")});
    });
  }

  std::vector<Notice> poll() override {
    std::vector<Notice> notices = worker.takeNotices();
    for (Notice& notice : notices) {
      // The values are taken over here, on the thread that polls, and not in the job. When they do
      // not parse, an empty record takes the place of what was there.
      fetched = Record::fromJson(notice.data.text("values")).value_or(Record());
      notice.data.set("id", "remote_config");
    }
    return notices;
  }

 private:
  Worker worker;
};

class AnalyticsService : public AnalyticsSink {
 public:
  AnalyticsService(std::string url, std::string caFile) : request{std::move(url), std::move(caFile), 64 << 10} {}

  void start(std::string_view id, std::string_view secretKey) override {
    // The sending thread runs from construction on, so even these first settings need the lock.
    // The id is read when a batch is built, not when an event is queued.
    const std::lock_guard lock(mutex);
    applicationId = id;
    // Over plain HTTP anyone on the way could read the key, so it travels only over HTTPS.
    if (request.url.starts_with("https://")) request.bearer = secretKey;
  }

  void send(std::string_view event, std::string_view text) override {
    const std::lock_guard lock(mutex);
    // With 2000 events waiting, a new one is dropped and the older ones stay. Events of a batch
    // under way still count, as they leave the queue only afterwards.
    if (queue.size() < kLongestQueue) queue.push_back({{"name", event}, {"text", text}});
    wake.notify_one();
  }

 private:
  static constexpr size_t kLongestQueue = 2000;
  static constexpr size_t kLargestBatch = 100;
  static constexpr auto kGathering = 500ms;
  // The pause doubles from 500 ms with each failure in a row: 1000, 2000, 4000 and so on to 32000,
  // and the seventh failure gives 60000 rather than 64000.
  static constexpr auto kLongestBackOff = 60000ms;
  /// Quitting waits for both sinks in turn, and must take under a second.
  static constexpr auto kLastChance = 300ms;

  /// Posts the head of the queue, which stays there unless the server took it or never will.
  bool postBatch(std::unique_lock<std::mutex>& lock, std::stop_token stop) {
    const auto count = std::ptrdiff_t(std::min(queue.size(), kLargestBatch));
    const nlohmann::json batch{{"app_id", applicationId},
                               {"events", std::vector(queue.begin(), queue.begin() + count)}};
    // Copied under the lock, because start() may set the bearer while the transfer runs.
    Transfer post = request;
    // send() must not wait for the network. Meanwhile it only appends, and only this thread
    // erases, so the first `count` events are still the same ones when the lock is back.
    lock.unlock();
    // Text that is not valid UTF-8 gets replacement characters. By default dump() would throw, and
    // an exception that leaves this thread ends the program.
    post.postJson = batch.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const Outcome outcome = transfer(post, stop, [](std::string_view) { return true; });
    lock.lock();
    if (outcome != Outcome::Failed) queue.erase(queue.begin(), queue.begin() + count);
    return outcome != Outcome::Failed;
  }

  void loop(std::stop_token stop) {
    std::unique_lock lock(mutex);
    auto pause = kGathering;
    while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
      // Lets events gather: a full batch of 100 ends the wait early, but only at the normal pause.
      // After a failure the whole pause is waited out, however long the queue is.
      wake.wait_for(lock, stop, pause, [&] { return pause == kGathering && queue.size() >= kLargestBatch; });
      // The wait above also returns true when a stop is asked for with events still queued, so the
      // stop needs a test of its own.
      if (stop.stop_requested()) break;
      pause = postBatch(lock, stop) ? kGathering : std::min(pause * 2, kLongestBackOff);
    }
    // The last attempt gets a short limit and an empty token, since the thread's own token is
    // already stopped. It sends one batch, so at most 100 events.
    request.timeLimit = kLastChance;
    if (!queue.empty()) postBatch(lock, {});
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  Transfer request;
  std::string applicationId;
  std::deque<nlohmann::json> queue;
  // Declared last, so that it starts once the mutex and the queue exist. It is also destroyed
  // first, which asks the loop to stop and joins it while they are still there.
  std::jthread thread{[this](std::stop_token stop) { loop(stop); }};
};

class WebService : public Web {
 public:
  WebService(std::string certificates, std::string folder)
      : caFile(std::move(certificates)), saveFolder(std::move(folder)) {}

  int getText(std::string_view url) override {
    return get(url, kLargestText, [](const std::string& body, Record& answer) {
      answer.set("result", body);
      return true;
    });
  }

  int getFile(std::string_view url, std::string_view file) override {
    // The name is copied, as the view may not outlive the call. It is checked in the job: an
    // unsafe name writes nothing and ends in status -1.
    return get(url, kLargestFile, [this, name = std::string(file)](const std::string& body, Record&) {
      return isSafePath(name) && writeWholeFile(saveFolder + "/" + name, body);
    });
  }

  std::vector<Notice> poll() override { return worker.takeNotices(); }

 private:
  static constexpr size_t kLargestText = 64 << 10;
  static constexpr size_t kLargestFile = 4 << 20;

  // Numbers the requests from 1: the first call returns 1, and its notice carries id 1. Each job
  // posts one notice, with status 0 when the body came and `keep` took it, and -1 otherwise.
  int get(std::string_view url, size_t limit, std::function<bool(const std::string&, Record&)> keep) {
    worker.run(
        [this, keep, id = ++requests, request = Transfer{std::string(url), caFile, limit}](std::stop_token stop) {
          Record answer;
          const auto body = fetch(request, stop);
          const bool done = body && keep(*body, answer);
          worker.post({Notice::Kind::Web, answer.set("id", id).set("status", done ? 0 : -1)});
        });
    return requests;
  }

  const std::string caFile;
  const std::string saveFolder;
  int requests = 0;
  Worker worker;
};

// True when some interface other than loopback is running and has an IPv4 or IPv6 address. It does
// not try to reach anything.
bool hasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, &freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    const bool addressed =
        link->ifa_addr && (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6);
    if (addressed && (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

// A variable that is set but empty counts as not set.
std::string environment(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

class StoreService : public Store {
 public:
  explicit StoreService(StoreSettings how) : settings(std::move(how)) {}

  bool online() override { return settings.alwaysOnline || hasNetwork(); }

  void openLink(std::string_view url) override {
    if (!isStoreLink(url)) return;
    // The event goes out even where `opensLinks` is off; that setting only decides whether the
    // browser is started.
    emit(Event::Kind::Service, "open_link", url);
    if (settings.opensLinks) worker.run([link = std::string(url)](std::stop_token) { SDL_OpenURL(link.c_str()); });
  }

  void askForRating() override { openLink(settings.ratingUrl); }

  /// The store's page opens in the browser, which takes the child out of the game: once a run is enough.
  bool promote(std::string_view placement) override {
    const std::string& url = settings.promotionUrl;
    // The order matters: `promoted` is set only once the link has passed, so a link that is
    // refused does not use up the one promotion.
    if (!isStoreLink(url) || std::exchange(promoted, true)) return false;
    // An address that already has a query, such as one ending in "?id=1", gets "&placement=menu";
    // one without gets "?placement=menu".
    openLink(fmt::format("{}{}placement={}", url, url.find('?') == std::string::npos ? '?' : '&', placement));
    return true;
  }

  /// An application is installed when it has a desktop entry of its id.
  bool isInstalled(std::string_view application) override {
    // A slash is refused as well, so that the id stays a single file name within the applications
    // folder.
    if (!isSafePath(application) || application.find('/') != std::string_view::npos) return false;
    std::istringstream folders(environment("XDG_DATA_HOME", environment("HOME", "") + "/.local/share") + ":" +
                               environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    std::error_code ignored;
    for (std::string folder; std::getline(folders, folder, ':');) {
      // With the error code, a folder that cannot be read counts as one without the entry instead
      // of throwing.
      if (std::filesystem::exists(fmt::format("{}/applications/{}.desktop", folder, application), ignored)) return true;
    }
    return false;
  }

 private:
  const StoreSettings settings;
  bool promoted = false;  ///< the store promotion has opened this run
  Worker worker;
};

}  // namespace

// The scheme must match in lower case. Each byte must lie between 0x21 and 0x7E, which rules out
// spaces, control characters and anything beyond ASCII.
bool isStoreLink(std::string_view url) {
  constexpr std::string_view kSchemes[] = {"https://", "http://", "market://", "itms-apps://"};
  return std::ranges::any_of(kSchemes, [url](std::string_view scheme) { return url.starts_with(scheme); }) &&
         std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c < 0x7F; });
}

std::unique_ptr<RemoteConfig> connectRemoteConfig(std::string url, std::string caFile) {
  return std::make_unique<RemoteConfigService>(std::move(url), std::move(caFile));
}

std::unique_ptr<AnalyticsSink> connectAnalytics(std::string url, std::string caFile) {
  return std::make_unique<AnalyticsService>(std::move(url), std::move(caFile));
}

std::unique_ptr<Web> connectWeb(std::string caFile, std::string saveFolder) {
  return std::make_unique<WebService>(std::move(caFile), std::move(saveFolder));
}

std::unique_ptr<Store> connectStore(StoreSettings settings) {
  return std::make_unique<StoreService>(std::move(settings));
}

}  // namespace brevik
