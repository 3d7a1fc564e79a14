/*
 * Runs a single transfer to its end on the calling thread, and keeps a queue of jobs for a
 * background thread. `transfer` sets up a curl handle, drives it until it ends or `stop` is asked
 * for, and sorts the result into an `Outcome`; `fetch` gathers the body in a string on top of
 * that. `Worker` shares its jobs and notices between threads under one mutex, and hands each job
 * its stop token, which the job can pass on to a transfer.
 */
#include "platform/http.hpp"

#include <curl/curl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <utility>

namespace brevik {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kSecondsOfSilence = 15;
constexpr int kBackgroundPriority = 10;

struct Receiver {
  const std::function<bool(std::string_view)>& sink;
  size_t room;

  static size_t take(char* data, size_t size, size_t count, void* self) {
    auto& receiver = *static_cast<Receiver*>(self);
    const size_t length = size * count;
    // The room is checked before the sink sees the piece, so a body of exactly the limit passes,
    // one byte more ends the transfer, and the subtraction below can't wrap.
    if (length > receiver.room || !receiver.sink({data, length})) return CURL_WRITEFUNC_ERROR;
    receiver.room -= length;
    return length;
  }
};

void configure(CURL* curl, const Transfer& request) {
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, request.mayBeFile ? "http,https,file" : "http,https");
  // A request that began on https may not be redirected down to plain http.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, long(!request.postJson));
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Without this, giving up waits for a name look-up that may never come back.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(request.timeLimit.count()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kSecondsOfSilence);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSecondsOfSilence);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receiver::take);
  if (!request.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
  // curl keeps only the pointer to this text, so the request must stay unchanged until the
  // transfer ends.
  if (request.postJson) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.postJson->c_str());
  if (!request.bearer.empty()) {
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
    curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, request.bearer.c_str());
  }
}

bool perform(CURL* curl, std::stop_token stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return false;
  // A stop cuts the poll below short. Declared after `multi`, the callback is gone before the
  // handle it wakes.
  const std::stop_callback interrupt(stop, [&multi] { curl_multi_wakeup(multi.get()); });
  int running = 1;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, 200, nullptr);
  }
  // After a stop there is usually no message for the unfinished transfer, which then counts as not
  // done.
  const CURLMsg* ended = curl_multi_info_read(multi.get(), &running);
  const bool done = ended && ended->data.result == CURLE_OK;
  curl_multi_remove_handle(multi.get(), curl);
  return done;
}

}  // namespace

Outcome transfer(const Transfer& request, std::stop_token stop, const std::function<bool(std::string_view)>& sink) {
  // A static is initialised once even when several threads arrive together.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
      curl_slist_append(nullptr, "Content-Type: application/json"), &curl_slist_free_all);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(ready ? curl_easy_init() : nullptr,
                                                                 &curl_easy_cleanup);
  if (!curl) return Outcome::Failed;
  Receiver receiver{sink, request.sizeLimit};
  configure(curl.get(), request);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &receiver);
  if (request.postJson) curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());

  const bool done = perform(curl.get(), stop);
  long status = 0;  // stays 0 for a file
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (done && status < 300) return Outcome::Done;
  const bool tryLater = status == 408 || status == 429;
  // A 404 is refused, while 408, 429, 503 or a lost connection may go better another time. A post
  // follows no redirect, so a 302 in answer to one is refused too.
  return status >= 300 && status < 500 && !tryLater ? Outcome::Refused : Outcome::Failed;
}

std::optional<std::string> fetch(const Transfer& request, std::stop_token stop) {
  std::string body;
  const auto append = [&body](std::string_view piece) {
    body += piece;
    return true;
  };
  // A body that broke off halfway is dropped, not returned in part.
  if (transfer(request, stop, append) != Outcome::Done) return {};
  return body;
}

void Worker::run(Job job) {
  const std::lock_guard lock(mutex);
  jobs.push_back(std::move(job));
  wake.notify_one();
  // The new thread waits for the mutex held here, so it finds the job already queued.
  if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { loop(stop); });
}

void Worker::loop(std::stop_token stop) {
  // Drawing in software takes every core, and comes first.
  setpriority(PRIO_PROCESS, gettid(), kBackgroundPriority);
  std::unique_lock lock(mutex);
  // The wait also gives true when stopped with jobs still queued; the second test leaves those
  // unrun.
  while (wake.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(jobs.front());
    jobs.pop_front();
    // Unlocked, so that the job can call `post` or `run` itself, and other threads needn't wait
    // for it.
    lock.unlock();
    job(stop);
    lock.lock();
  }
}

void Worker::post(Notice notice) {
  const std::lock_guard lock(mutex);
  notices.push_back(std::move(notice));
}

std::vector<Notice> Worker::takeNotices() {
  const std::lock_guard lock(mutex);
  return std::exchange(notices, {});
}

}  // namespace brevik
