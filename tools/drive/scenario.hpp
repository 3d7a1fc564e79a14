// What the subcommands play: every level, and the screens and variants that the players add.
#pragma once

#include "drive/player.hpp"

namespace brevik {

struct Scenario {
  std::string name;  ///< also of its gallery sheet
  Course course = Course::None;
  int level = -1;
  std::function<void(Setup&)> adjust;   ///< a remote switch, a config setting, a build
  std::function<void(Session&)> enter;  ///< by default, starts the level
};

/// Adds a screen, or a level played another way. It ends when its room does, or when its moves call `finish`:
/// `const Screen erase{{"learn-erase", Course::Colours, 4, [](Setup& s) { s.remote.set("Change_col_learn", 1); }}};`
struct Screen {
  explicit Screen(Scenario scenario);
};

/// The desktop build's extra levels are among them, and bring that build with them.
std::vector<Scenario> allScenarios(const Setup& setup);
std::unique_ptr<Session> open(const Scenario& scenario, Setup setup);
void enter(const Scenario& scenario, Session& session);

/// No level takes a patient child longer.
inline constexpr Frames kLongestLevel = seconds(10 * 60);

/// Runs each job in a process of its own, so many at a time, and counts those that throw or crash.
/// A failure is printed under the job's name.
struct Job {
  std::string name;
  std::function<void()> run;
};
int runJobs(const std::vector<Job>& jobs, int atOnce);

}  // namespace brevik
