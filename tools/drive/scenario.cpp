/*
 * Gathers what can be played and opens or runs it. Levels are read from the lists of games started
 * for the purpose, and scenarios added by Screen objects follow them. A scenario's adjust changes
 * the setup before the session exists, and its enter, or the level by default, then acts on the
 * running session. Jobs run in forked children, whose exit status tells the parent what to count
 * and print.
 */
#include "drive/scenario.hpp"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "course/levels.hpp"

namespace brevik {
namespace {

// Tells the parent that the child has already printed its failure, so that it is counted but not
// printed twice.
constexpr int kReportedFailure = 3;
constexpr unsigned kSecondsPerJob = 900;

// The list is a static inside the function, so that it exists when a global Screen in another file
// adds to it, whichever file is initialised first.
std::vector<Scenario>& screens() {
  static std::vector<Scenario> list;
  return list;
}

[[noreturn]] void runAndExit(const Job& job) {
  // A job that hangs is ended by SIGALRM, and the parent then reports it by that signal.
  alarm(kSecondsPerJob);
  int status = 0;
  try {
    job.run();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "FAILED {}: {}\n", job.name, failure.what());
    status = kReportedFailure;
  }
  std::exit(status);
}

}  // namespace

Screen::Screen(Scenario scenario) { screens().push_back(std::move(scenario)); }

std::vector<Scenario> allScenarios(const Setup& setup) {
  // The level lists belong to a running game. It runs in this process, so it must not start what a fork would lose.
  struct NoText : TextShaper {
    Image render(std::string_view, const TextStyle&, float) override { return {}; }
    void setFallbackFamily(std::string_view) override {}
  } noText;
  Renderer noPixels;
  std::vector<Scenario> list;
  // Kept across both builds: if the first lists 10 levels of a course and the desktop 12, the
  // second pass adds only 10 and 11, with the desktop build.
  std::array<int, kCourses.size()> listed{};
  for (const Build kind : {setup.build, Build::Desktop}) {
    const Game game({noPixels, noText, Files({}, {})}, kind, {});
    for (const Course course : kCourses) {
      const auto& ids = levelList(course);
      for (int& index = listed[int(course)]; index < int(ids.size()); ++index) {
        list.push_back({fmt::format("{}-{:02}-{}", get_learn(course), index, ids[index]), course, index,
                        [kind](Setup& adjusted) { adjusted.build = kind; }});
      }
    }
  }
  list.insert(list.end(), screens().begin(), screens().end());
  return list;
}

void enter(const Scenario& scenario, Session& session) {
  scenario.enter ? scenario.enter(session) : session.level(scenario.course, scenario.level);
}

std::unique_ptr<Session> open(const Scenario& scenario, Setup setup) {
  if (scenario.adjust) scenario.adjust(setup);
  auto session = std::make_unique<Session>(std::move(setup));
  enter(scenario, *session);
  return session;
}

int runJobs(const std::vector<Job>& jobs, int atOnce) {
  std::map<pid_t, const Job*> running;
  int failures = 0;
  const auto awaitOne = [&] {
    int status = 0;
    const auto ended = running.find(wait(&status));
    if (ended == running.end()) return;
    failures += status != 0;
    if (status != 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == kReportedFailure)) {
      fmt::print(stderr, "FAILED {}: {}\n", ended->second->name,
                 WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "stopped by a sanitizer");
    }
    running.erase(ended);
  };
  for (const Job& job : jobs) {
    while (int(running.size()) >= atOnce) awaitOne();
    // Text still buffered at the fork would be copied into the child and printed again when it
    // exits.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) runAndExit(job);
    running[child] = &job;
  }
  while (!running.empty()) awaitOne();
  return failures;
}

}  // namespace brevik
