/*
 * Runs the game on a host whose clock is worked out from the seed and the number of frames run.
 * The constructor settles the save folder, the renderer and the settings, and then launches; step
 * runs frames, and touches and keys wait in the input for the next one. Services are wrapped or
 * replaced so that their news arrives through polling at a repeatable pace. The Machine holds what
 * outlasts a single launch, so a relaunch keeps the save folder, the window and the running clock.
 */
#include "drive/session.hpp"

#include <fmt/core.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "app/launch.hpp"
#include "core/room_change.hpp"
#include "core/sprites.hpp"
#include "course/levels.hpp"
#include "course/profiles.hpp"
#include "course/progress.hpp"
#include "drive/cover_counter.hpp"
#include "drive/lazy_renderer.hpp"
#include "drive/temporary_folder.hpp"
#include "platform/pango_shaper.hpp"
#include "platform/window.hpp"

namespace brevik {
namespace {

namespace fs = std::filesystem;

constexpr double kFirstMoment = 1.8e9;
// Seeds start more than a day apart: seed 2 begins 100000 seconds, or about 27.8 hours, after seed
// 1.
constexpr double kSecondsPerSeed = 1e5;

/// Everything baked is installed.
class AllPacks : public Packs {
 public:
  explicit AllPacks(std::string folder) : baked(std::move(folder)) {}

  std::vector<std::string> list(std::string_view folder) override {
    std::vector<std::string> names;
    std::error_code ignored;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(baked / folder, ignored)) {
      if (entry.is_directory() && entry.path().filename() != "en") names.push_back(entry.path().filename());
    }
    // The order of a directory is unspecified, and sorting makes it the same on every machine.
    std::ranges::sort(names);
    return names;
  }
  std::string check(std::string_view pack) override {
    return std::string(isSafePath(pack) && fs::is_directory(baked / pack) ? kReady : kError);
  }

 private:
  fs::path baked;
};

/// The real packs with the network gone.
class OfflinePacks : public Packs {
 public:
  explicit OfflinePacks(std::unique_ptr<Packs> packs) : real(std::move(packs)) {}
  std::vector<std::string> list(std::string_view folder) override { return real->list(folder); }
  std::string check(std::string_view pack) override { return real->check(pack); }

 protected:
  std::unique_ptr<Packs> real;
};

/// A download from the disk runs on the machine's time, not on frames. This lets it finish, and then tells of it a
/// step a frame, so that the run stays a function of its seed.
class SteppedPacks : public OfflinePacks {
 public:
  using OfflinePacks::OfflinePacks;

  // Blocks until the real download ends. Its own progress notices are dropped for 30 even ones,
  // from 1 of 30 to 30 of 30, and its final notice is queued behind them, so the whole story takes
  // 31 polls. An answer other than kStarted queues nothing.
  std::string download(std::string_view pack) override {
    std::string answer = real->download(pack);
    if (answer != kStarted) return answer;
    for (int step = 1; step <= kSteps; ++step) {
      tell(Record().set("status", "download").set("total_size", kSteps).set("downloaded_size", step));
    }
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
      for (const Notice& notice : real->poll()) {
        if (notice.data.text("status") == "download") continue;
        tell(notice.data);
        return answer;
      }
    }
  }
  void cancel() override {
    // Only a download with news still to tell is cancelled, and the error replaces all that was
    // queued. Once the last notice has been polled, this does nothing.
    if (!std::exchange(news, {}).empty()) tell(Record().set("status", "error"));
  }
  std::vector<Notice> poll() override {
    // Hands out one notice per poll, which spreads the queue that download filled at once.
    if (news.empty()) return {};
    std::vector next{news.front()};
    news.erase(news.begin());
    return next;
  }

 private:
  static constexpr int kSteps = 30;

  void tell(Record data) { news.push_back({Notice::Kind::Social, data.set("id", "remote_assets")}); }

  std::vector<Notice> news;
};

class GivenRemote : public RemoteConfig {
 public:
  explicit GivenRemote(Record values) : waiting(std::move(values)) {}

  std::vector<Notice> poll() override {
    if (!waiting) return {};
    // Emptying the optional makes this happen once: later polls find nothing waiting.
    fetched = *std::exchange(waiting, {});
    return {{Notice::Kind::Social, Record().set("id", "remote_config").set("fetch", 1)}};
  }

 private:
  std::optional<Record> waiting;
};

// The order matters, as later steps override earlier ones. Going offline keeps the packs and drops
// the other services, allPacks then replaces whatever packs there are, and given remote values are
// put in even when offline. The caller's adjustServices sees the final set and has the last word.
Services stagedServices(const Setup& setup, const Record& settings) {
  Services staged = connectServices(setup.options, settings);
  // With a packs_url the packs stay unwrapped, and a download reports at its own pace.
  if (!settings.has("packs_url")) staged.packs = std::make_unique<SteppedPacks>(std::move(staged.packs));
  if (setup.offline) staged = {.packs = std::make_unique<OfflinePacks>(std::move(staged.packs))};
  if (setup.allPacks) staged.packs = std::make_unique<AllPacks>(setup.options.dataFolder() + "/baked");
  if (!setup.remote.entries().empty()) staged.remote = std::make_unique<GivenRemote>(setup.remote);
  if (setup.adjustServices) setup.adjustServices(staged);
  return staged;
}

}  // namespace

// What the game borrows while it runs. Session declares this before the game, so the game is
// destroyed first. Here the window comes before the two renderers made from its own, and so
// outlives them.
struct Session::Machine {
  std::optional<TemporaryFolder> folder;
  Renderer nothing;
  std::optional<Window> window;
  std::optional<LazyRenderer> lazy;
  std::optional<CoverCounter> counter;
  PangoShaper shaper;
  std::function<void(const Event&)> log;
  // Not reset by a launch, so that the clock never goes back between two launches of a session.
  int64_t frames = 0;  ///< over all launches
};

Session::Session(Setup how) : setup(std::move(how)), machine(std::make_unique<Machine>()) {
  setup.options.build = setup.build;
  setup.options.opensLinks = false;
  if (setup.options.saveDir.empty()) setup.options.saveDir = machine->folder.emplace().path;
  if (setup.render) machine->window.emplace("brevik-drive", setup.window, Window::Kind::Offscreen);
  // Frames that nobody looks at can wait until a shot asks for them. With everyFrame this is left
  // out, and only then can the counter be made, so at most one of the two exists.
  if (setup.render && !setup.everyFrame) machine->lazy.emplace(machine->window->renderer());
  if (setup.render && setup.everyFrame && setup.countCovered) {
    machine->counter.emplace(machine->window->renderer(), setup.window);
  }
  machine->log = eventLog(setup.options);
  if (setup.run > 0) {
    // A launch of its own leaves the files of an installed game; only the settings are then ours.
    launch();
    // The game must be gone before its settings are replaced below, and its events are cleared so
    // that a caller sees only those of the real launch. For run 2 the file says runCnt=1, the
    // launches before this one.
    quit();
    events.clear();
    writeWholeFile(
        saveFolder() + "/settings.ini",
        fmt::format("[main]\nlang=en\nmusic={0:d}\nsound={0:d}\n[rate]\nrunCnt={1}\n", setup.voices, setup.run - 1));
  }
  launch();
}

Session::~Session() { keepSizes(); }

void Session::keepSizes() {
  // After quit there is no game, so the destructor adds nothing a second time.
  if (setup.sizesFile.empty() || !game || !graphics().measuredSizes) return;
  // A block of its own, as the least sizes of a room are those of every entry in every block.
  std::string lines = "block\n";
  for (const auto& [file, most] : *graphics().measuredSizes) lines += fmt::format("most {} {:.4f}\n", file, most);
  const Graphics::MeasuredLeast measured = graphics().takeMeasuredLeast();
  for (const std::string& room : measured.rooms) lines += fmt::format("entered {}\n", room);
  for (const auto& [where, least] : measured.least) {
    lines += fmt::format("least {} {} {:.4f} {:.4f}\n", where.first, where.second, least.anyFrame, least.firstFrame);
  }
  // One write, so that the lines of jobs side by side do not mingle.
  const int out = ::open(setup.sizesFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  // Only printed, not thrown, because the destructor comes through here too.
  if (out < 0 || ::write(out, lines.data(), lines.size()) != ssize_t(lines.size()))
    fmt::print(stderr, "cannot add to {}\n", setup.sizesFile);
  if (out >= 0) ::close(out);
  graphics().measuredSizes->clear();
}

void Session::launch() {
  Record settings = setup.options.readConfig();
  for (const auto& [name, value] : setup.config.entries()) {
    // The visit passes each value on in the type it is held in, so a number stays a number.
    std::visit([&, key = name](const auto& held) { settings.set(key, held); }, value);
  }
  Renderer& renderer = machine->lazy      ? *machine->lazy
                       : machine->counter ? *machine->counter
                       : machine->window  ? machine->window->renderer()
                                          : machine->nothing;
  // The clock reads this session's frame count at each call. With seed 1, one second's worth of
  // frames brings it to kFirstMoment + 100001.
  const Device stepped{.display = setup.window, .language = setup.language, .clock = [this] {
                         return kFirstMoment + setup.seed * kSecondsPerSeed +
                                double(machine->frames) / kFramesPerSecond;
                       }};
  std::vector<std::string> packs;
  if (setup.allPacks) packs.push_back(setup.options.dataFolder() + "/baked");
  // The event is stored first, and the stored one is logged.
  const auto observe = [this](const Event& event) { machine->log(events.emplace_back(event)); };
  game = brevik::launch(
      {renderer, machine->shaper, gameFiles(setup.options, packs), stepped, stagedServices(setup, settings), observe},
      setup.build, settings);
  // Each launch measures afresh; quit has already written what the last one found.
  if (!setup.sizesFile.empty()) graphics().measuredSizes.emplace();
}

CoverCounter* Session::coverCounter() { return machine->counter ? &*machine->counter : nullptr; }

void Session::relaunch() {
  quit();
  launch();
}

void Session::step(Frames frames) {
  for (; frames > 0 && !engine().quit; --frames) {
    // Counted before the frame runs, so that even the first frame sees the clock one step on.
    ++machine->frames;
    engine().runFrame();
    if (setup.everyFrame && machine->window) machine->window->renderer().finish();
  }
}

void Session::prepare() {
  // The first frame brings the remote values, which choose among a room's pictures.
  if (engine().frame == 0) step();
  while (dialogs().isOpen()) dialogs().cancel();
  loadWholeRunSkeletons();
  profile();
}

void Session::level(Course course, int index) {
  prepare();
  // The course has to be set apart, as colStartLvl is given only the index.
  shared().cur_learn = course;
  colStartLvl(index);
  world().changeRoom();
}

// Looks the id up in the running game's list, so the build decides which ids are known. An unknown
// one throws before anything is changed.
void Session::level(Course course, std::string_view id) {
  const auto& ids = levelList(course);
  const auto found = std::ranges::find(ids, id);
  if (found == ids.end()) throw std::invalid_argument(fmt::format("no level {} in this course", id));
  level(course, int(found - ids.begin()));
}

void Session::room(Room room) {
  prepare();
  room_goto_f(room);
  world().changeRoom();
}

// Input takes positions relative to the view. With its corner at (100, 0), the room's (150, 40) is
// sent as (50, 40).
void Session::down(int finger, Vec2 at) { input().fingerDown(finger, at - view().corner()); }
void Session::move(int finger, Vec2 at) { input().fingerMove(finger, at - view().corner()); }
void Session::up(int finger) { input().fingerUp(finger); }

// Both halves arrive before the next frame, which sees a key pressed and let go at once.
void Session::key(Key key) {
  input().keyDown(key);
  input().keyUp(key);
}

Image Session::shot() {
  if (!machine->window) throw std::runtime_error("a shot needs --render");
  // The lazy renderer may still owe the window its drawing, and reading first would give an older
  // picture.
  if (machine->lazy) machine->lazy->catchUp();
  return machine->window->renderer().readWindow();
}

}  // namespace brevik
