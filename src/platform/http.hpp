// One transfer on libcurl, and the thread that such things run on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services.hpp"

namespace brevik {

struct Transfer {
  std::string url;
  std::string caFile;  ///< certificates to trust in place of the system's
  size_t sizeLimit = 1 << 20;
  std::chrono::milliseconds timeLimit = std::chrono::seconds(15);
  bool mayBeFile = false;  ///< only for an address from the settings, and never after a redirect
  std::optional<std::string> postJson;
  std::string bearer;
};

enum class Outcome { Done, Failed, Refused };  ///< `Refused`: the server will never take this request

/// Hands the body to `sink` piece by piece; the sink gives false to give up. Returns promptly once `stop` is asked for.
Outcome transfer(const Transfer& request, std::stop_token stop, const std::function<bool(std::string_view)>& sink);
std::optional<std::string> fetch(const Transfer& request, std::stop_token stop);

/// Runs jobs in order on a thread that starts with the first, and collects their notices for the game's thread.
/// Declare it last, so that the jobs have ended before what they use goes.
class Worker {
 public:
  using Job = std::function<void(std::stop_token)>;

  void run(Job job);
  void post(Notice notice);
  std::vector<Notice> takeNotices();

 private:
  void loop(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Job> jobs;
  std::vector<Notice> notices;
  std::jthread thread;
};

}  // namespace brevik
