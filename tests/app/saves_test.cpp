// What a family's device does to saved progress: kills the game in the middle of a save, fills the disk, or
// makes it read-only. Each file is always the old one or a whole new one, and the game still reaches its menu.
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "core/settings.hpp"
#include "course/levels.hpp"
#include "course/profiles.hpp"
#include "drive/temporary_folder.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Saved = std::map<std::string, std::string>;  ///< bytes by name, below the save folder

constexpr std::string_view kUnfinished = ".part";

Saved savedIn(const fs::path& folder) {
  Saved saved;
  for (const auto& file : fs::recursive_directory_iterator(folder)) {
    if (!file.is_regular_file()) continue;
    std::ifstream in(file.path(), std::ios::binary);
    saved[fs::relative(file.path(), folder)] = {std::istreambuf_iterator<char>(in), {}};
  }
  return saved;
}

/// The launch count that a settings file holds, and its other lines.
std::pair<std::string, std::vector<std::string>> settingsOf(const std::string& text) {
  std::pair<std::string, std::vector<std::string>> split;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line.starts_with("runCnt=") ? split.first = line : split.second.emplace_back(line);
  }
  if (!text.ends_with('\n')) split.second.emplace_back("(cut short)");
  return split;
}

/// What is wrong with the files that a killed game left, against those that it started with.
std::vector<std::string> damageOfAKill(const Saved& before, const Saved& after) {
  std::vector<std::string> wrong;
  for (const auto& [name, bytes] : before) {
    if (!after.contains(name) && !name.ends_with(kUnfinished)) wrong.push_back(name + " is lost");
  }
  for (const auto& [name, bytes] : after) {
    if (name.ends_with(kUnfinished)) continue;
    const auto old = before.find(name);
    if (old != before.end() && old->second == bytes) continue;
    if (name == "settings.ini") {
      const auto [count, rest] = settingsOf(bytes);
      const auto [oldCount, oldRest] = settingsOf(old == before.end() ? "" : old->second);
      const bool counted = count == fmt::format("runCnt={}", f_real(oldCount.substr(7)) + 1);
      if (rest == oldRest && counted) continue;
    } else if (Record::fromSaved(bytes)) {
      continue;
    }
    wrong.push_back(name + " is neither the old file nor a whole new one: " + bytes);
  }
  return wrong;
}

/// The game's own driver, which is the game on a stepped clock, beside this program.
std::string driver() { return fs::read_symlink("/proc/self/exe").parent_path() / "brevik-drive"; }

/// One process of the game, reading commands from a pipe that stays open until it is killed.
class Process {
 public:
  Process(const std::string& saveFolder, std::string_view commands) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string program = driver();
    std::vector<std::string> words{program, "--save-dir", saveFolder, "--all-packs"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[0]);
    feed = pipe[1];
    if (failed) throw std::runtime_error("cannot start " + program);
    // Fits in the pipe, so the write never waits for the game.
    if (::write(feed, commands.data(), commands.size()) != ssize_t(commands.size())) throw std::runtime_error("fed");
  }
  Process(const Process&) = delete;
  ~Process() { kill(); }

  void kill() {
    if (pid > 0) ::kill(pid, SIGKILL), ::waitpid(pid, nullptr, 0);
    pid = 0;
    if (feed >= 0) ::close(std::exchange(feed, -1));
  }
  /// Lets it read to the end of its commands, and gives its exit status.
  int finish() {
    ::close(std::exchange(feed, -1));
    int status = -1;
    ::waitpid(std::exchange(pid, 0), &status, 0);
    return status;
  }

 private:
  pid_t pid = 0;
  int feed = -1;
};

/// Level starts, each of which saves the profile, going up each course so that progress grows; and now and
/// then more than five seconds of play, after which the play time is saved.
std::string levelStarts(int from) {
  // The shortest course, so that each index is a level of every course.
  constexpr int kLevels = 12;
  std::string commands;
  for (int start = 0; commands.size() < 30'000; ++start) {
    commands += fmt::format("level {} {}\n", start % 3, (from + start / 3) % kLevels);
    if (start % 2) commands += "step 160\n";
  }
  return commands;
}

int progressIn(const Saved& saved, const std::string& guid) {
  const auto record = Record::fromSaved(saved.at("profiles/" + guid));
  int done = 0;
  for (const Course course : kCourses) done += record ? record->integer(progressKey(course)) : -1000;
  return done;
}

/// A launch on that save folder; with `run`, as that launch.
Setup savingIn(const std::string& folder, int run = 0) {
  Setup how{.run = run};
  how.options.saveDir = folder;
  return how;
}

/// On the disk, not in memory, so that each save takes the time that a sync takes, and a kill can fall in it.
struct OnDisk {
  OnDisk() {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a folder in " + path);
  }
  OnDisk(const OnDisk&) = delete;
  ~OnDisk() { fs::remove_all(path); }

  std::string path = (fs::temp_directory_path() / "brevik-kills-XXXXXX").string();
};

/// One save folder that the game is started on and killed in, over and over.
struct Lane {
  OnDisk folder;
  std::string child;   ///< the guid of the profile that plays
  std::string sister;  ///< one that never plays, and must never change
  Saved saved;
  std::unique_ptr<Process> game;
};

TEST(Saves, TheRealGameKilled200TimesWhileItSavesLeavesEachFileOldOrNew) {
  constexpr int kLanes = 8;
  constexpr int kKills = 200;
  std::vector<Lane> lanes(kLanes);
  for (Lane& lane : lanes) {
    Play play{savingIn(lane.folder.path, 2)};
    play.level(Course::Colours, 2);
    lane.child = profile().text("guid");
    Record sister = createPlayer("Ada", 4.0, 1);
    saveProfile(sister.set("shapes_p", 9));
    lane.sister = sister.text("guid");
    play.quit();
    lane.saved = savedIn(lane.folder.path);
  }

  // Kills fall anywhere from the start-up, which saves the settings and the upgraded profile, to the level starts.
  const Clock::time_point started = Clock::now();
  Process(lanes[0].folder.path, "step 0\n").finish();
  const auto startUp = std::max<Clock::duration>(Clock::now() - started, std::chrono::milliseconds(20));
  lanes[0].saved = savedIn(lanes[0].folder.path);
  const int progressBefore = progressIn(lanes[0].saved, lanes[0].child);

  int unfinished = 0;               ///< kills that fell between the start of a save and its end
  std::set<std::string> rewritten;  ///< the files that kills fell between the saves of
  for (int kill = 0; kill < kKills;) {
    std::vector<std::pair<Clock::duration, Lane*>> deaths;
    for (Lane& lane : lanes) {
      lane.game = std::make_unique<Process>(lane.folder.path, levelStarts(kill));
      deaths.emplace_back(startUp * (kill++ * 7919 % 1000) / 250, &lane);
    }
    const Clock::time_point born = Clock::now();
    std::ranges::sort(deaths, {}, [](const auto& death) { return death.first; });
    for (auto& [after, lane] : deaths) {
      std::this_thread::sleep_until(born + after);
      lane->game->kill();
    }
    for (Lane& lane : lanes) {
      SCOPED_TRACE(fmt::format("kill {} in {}", kill, lane.folder.path));
      Saved now = savedIn(lane.folder.path);
      ASSERT_THAT(damageOfAKill(lane.saved, now), IsEmpty());
      EXPECT_EQ(now.at("profiles/" + lane.sister), lane.saved.at("profiles/" + lane.sister));
      ASSERT_GE(progressIn(now, lane.child), progressIn(lane.saved, lane.child)) << "progress went back";
      for (const auto& [name, bytes] : now) {
        unfinished += name.ends_with(kUnfinished);
        if (!name.ends_with(kUnfinished) && lane.saved[name] != bytes) rewritten.insert(name.substr(0, name.find('/')));
      }
      lane.saved = std::move(now);
    }
  }
  RecordProperty("unfinished_saves_left", unfinished);
  RecordProperty("files_rewritten", fmt::format("{}", fmt::join(rewritten, " ")));
  EXPECT_GT(progressIn(lanes[0].saved, lanes[0].child), progressBefore) << "no kill came after a save";

  // And the game starts on what the kills left.
  Play play{savingIn(lanes[0].folder.path)};
  play.playUntil([] { return currentRoom() == Room::rm_menu_game; });
  EXPECT_EQ(profile().text("guid"), lanes[0].child);
}

/// A file system of its own, small enough to fill. Mounting one needs the right to, which a build box may lack.
class Disk {
 public:
  Disk() : mounted(::mount("brevik", folder.path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k") == 0) {}
  Disk(const Disk&) = delete;
  ~Disk() {
    if (mounted) ::umount2(folder.path.c_str(), MNT_DETACH);
  }

  enum class Trouble { Full, ReadOnly };
  void give(Trouble trouble) {
    if (trouble == Trouble::ReadOnly) {
      ASSERT_EQ(::mount(nullptr, folder.path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
      return;
    }
    std::ofstream filler(folder.path + "/" + kFiller, std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
  }
  /// What the game has saved there.
  Saved saved() const {
    Saved found = savedIn(folder.path);
    found.erase(kFiller);
    return found;
  }

  TemporaryFolder folder;
  const bool mounted;

 private:
  static constexpr const char* kFiller = "filler";
};

class TroubledDisk : public testing::TestWithParam<Disk::Trouble> {};

INSTANTIATE_TEST_SUITE_P(Saves, TroubledDisk, testing::Values(Disk::Trouble::Full, Disk::Trouble::ReadOnly),
                         [](const auto& trouble) {
                           return trouble.param == Disk::Trouble::Full ? "Full" : "ReadOnly";
                         });

TEST_P(TroubledDisk, TheGameReachesItsMenuAndEveryFileStaysAsItWas) {
  Disk disk;
  if (!disk.mounted) GTEST_SKIP() << "no file system can be mounted here";
  Play play{savingIn(disk.folder.path, 2)};
  play.level(Course::Colours, 5);
  Record sister = createPlayer("Ada", 4.0, 1);
  saveProfile(sister.set("shapes_p", 9));
  play.quit();
  const Saved before = disk.saved();
  disk.give(GetParam());

  play.launch();
  play.playUntil([] { return currentRoom() == Room::rm_menu_game; });
  EXPECT_EQ(profile().integer("colors_p"), 5);
  play.level(Course::Colours, 6);
  play.playUntil([level = currentRoom()] { return currentRoom() != level; });
  EXPECT_THAT(play.names(Event::Kind::Log), Contains(testing::StartsWith("Cannot save profiles/")));
  play.quit();
  EXPECT_EQ(disk.saved(), before);
}

TEST_P(TroubledDisk, AFirstRunStillReachesTheMenu) {
  Disk disk;
  if (!disk.mounted) GTEST_SKIP() << "no file system can be mounted here";
  disk.give(GetParam());
  Play play{savingIn(disk.folder.path)};
  play.playUntil([] { return currentRoom() == Room::rm_menu_game; });
  EXPECT_EQ(profile().text("name"), "Quillo");
  EXPECT_THAT(disk.saved(), IsEmpty());
}

}  // namespace
}  // namespace brevik
