// What a scenario costs to load and to draw.
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "course/levels.hpp"
#include "course/progress.hpp"
#include "drive/commands.hpp"
#include "drive/cover_counter.hpp"
#include "drive/temporary_folder.hpp"
#include "platform/packs.hpp"

namespace brevik {
namespace {

/// Fetched in turn, each as soon as the one before has ended.
constexpr std::string_view kFetched[] = {"sd/numbers_game", "sound/de", "sound/fr", "sound/es"};
/// Frames with and without a download alternate in blocks this long, so that both meet the same load.
constexpr size_t kBlock = 30;

/// A real pack service of its own, beside the game's, over the game's address and into a folder of its own.
class DownloadBeside {
 public:
  explicit DownloadBeside(const Setup& setup) {
    const Record settings = setup.options.readConfig();
    packs = connectPacks(settings.text("packs_url", fileAddress(setup.options.dataFolder() + "/packs/")),
                         settings.text("ca_file"), aside.path);
  }

  /// Starts or stops a download before a frame; says whether one runs during it.
  bool beforeFrame(bool wanted) {
    for (const Notice& notice : packs->poll()) {
      if (notice.data.text("status") == "download") continue;
      inFlight = false;
      ++next;
    }
    if (wanted && !inFlight) inFlight = packs->download(kFetched[next % std::size(kFetched)]) == Packs::kStarted;
    if (!wanted && inFlight) packs->cancel();
    return inFlight;
  }

 private:
  TemporaryFolder aside;
  std::unique_ptr<Packs> packs;
  bool inFlight = false;
  size_t next = 0;
};

double millisecondsOf(const std::function<void()>& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

double percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

/// The most memory that the process has held since the last `forgetPeak`, in MiB.
long peakMiB() {
  long kib = 0;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
      if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
    }
    std::fclose(status);
  }
  return kib / 1024;
}

void forgetPeak() {
  if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", refs);
    std::fclose(refs);
  }
}

}  // namespace

std::string benchWholeGame(const Setup& setup) {
  Setup child = setup;
  child.run = 1;
  child.everyFrame = true;
  Session session(child);
  const auto began = std::chrono::steady_clock::now();
  const std::clock_t processorBefore = std::clock();
  std::vector<double> changes;  ///< the frames in which a room was left for the next
  int rooms = 0;
  long peak = 0;
  std::string peakRoom;
  for (; levelsDone() < levelsInAll(); ++rooms) {
    if (rooms > 3 * levelsInAll()) throw std::runtime_error("the game did not end");
    Player player(session);
    const Room room = currentRoom();
    const int visit = world().visits();
    bool ended = false;
    for (Frames frames = 0; !ended; ++frames) {
      // The menus have no end of their own; their moves are done when they have touched what leads on.
      if (frames == kLongestLevel) throw std::runtime_error(fmt::format("stuck in {}", roomName(room)));
      const double took = millisecondsOf([&] { ended = player.play(1); });
      if (world().visits() != visit) {
        changes.push_back(took);
        ended = true;
      }
    }
    // The session keeps every event for the playthrough's checks, which this measure does not make: over a whole
    // game they would count as the game's own memory.
    session.events = {};
    // A room's peak includes the change into the next one, which frees it.
    const long roomPeak = peakMiB();
    fmt::print(stderr, "{} {} MiB\n", roomName(room), roomPeak);
    if (roomPeak > peak) peak = roomPeak, peakRoom = roomName(room);
    forgetPeak();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const double processor = double(std::clock() - processorBefore) / CLOCKS_PER_SEC;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return fmt::format(
      R"({{"name": "whole-game", "rooms": {}, "levels": {}, "frames": {}, "seconds": {:.1f}, )"
      R"("room_change_ms_median": {:.1f}, "room_change_ms_max": {:.1f}, "processor_ms_per_frame": {:.3f}, )"
      R"("peak_memory_mib": {}, "peak_room": "{}"}})",
      rooms, levelsDone(), frameNumber(), seconds, percentile(changes, 50), percentile(changes, 100),
      1000 * processor / std::max(1, frameNumber()), std::max(peak, usage.ru_maxrss / 1024), peakRoom);
}

std::string bench(const Scenario& scenario, const Setup& setup, Frames mostFrames, bool downloading) {
  Setup variant = setup;
  variant.run = std::max(1, setup.run);
  variant.everyFrame = true;
  if (scenario.adjust) scenario.adjust(variant);
  std::optional<Session> session;
  const double firstFrame = millisecondsOf([&] { session.emplace(variant).step(); });
  // As in play: the whole-run skeletons are loaded, and the shaders compiled, before a room is entered.
  // Only the menus are reached straight from the launch.
  const bool followsMenu = !scenario.name.starts_with("menu-");
  if (variant.render && followsMenu) session->room(Room::rm_for_tests);
  session->step(followsMenu ? 12 : 0);
  const double load = millisecondsOf([&] {
    enter(scenario, *session);
    session->step();
  });

  const std::string room = world().room().name;
  Player player(*session);
  std::optional<DownloadBeside> beside;
  if (downloading) beside.emplace(variant);
  std::vector<double> frames;
  std::vector<double> framesDownloading;
  int drawCalls = 0;
  size_t textureBytes = 0;
  if (CoverCounter* counter = session->coverCounter()) counter->restart();
  const std::clock_t processorBefore = std::clock();
  std::clock_t processorAfter = processorBefore;
  // The frame that ends the room loads the next one, and is that room's load time.
  for (bool ended = false; int(frames.size() + framesDownloading.size()) < mostFrames;) {
    const size_t played = frames.size() + framesDownloading.size();
    const bool fetching = beside && beside->beforeFrame(played / kBlock % 2 == 1);
    const double took = millisecondsOf([&] { ended = player.play(1); });
    if (ended) break;
    (fetching ? framesDownloading : frames).push_back(took);
    drawCalls = std::max(drawCalls, graphics().canvas.drawCalls);
    textureBytes = std::max(textureBytes, graphics().usage().bytes);
    processorAfter = std::clock();
  }
  const double processor = 1000.0 * double(processorAfter - processorBefore) / CLOCKS_PER_SEC;
  if (CoverCounter* counter = session->coverCounter()) fmt::print(stderr, "{}\n{}", scenario.name, counter->report());
  const size_t measured = frames.size() + framesDownloading.size();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const std::string whileDownloading =
      downloading ? fmt::format(R"("frames_downloading": {}, "frame_ms_median_downloading": {:.3f}, )"
                                R"("frame_ms_p99_downloading": {:.3f}, "frame_ms_max_downloading": {:.3f}, )",
                                framesDownloading.size(), percentile(framesDownloading, 50),
                                percentile(framesDownloading, 99), percentile(framesDownloading, 100))
                  : "";
  return fmt::format(
      R"({{"name": "{}", "room": "{}", "frames": {}, "frame_ms_median": {:.3f}, "frame_ms_p99": {:.3f}, )"
      R"("frame_ms_max": {:.3f}, {})"
      R"("processor_ms_per_frame": {:.3f}, "draw_calls": {}, "load_ms": {:.1f}, "first_frame_ms": {:.1f}, )"
      R"("texture_bytes": {}, "peak_memory_mib": {}}})",
      scenario.name, room, measured, percentile(frames, 50), percentile(frames, 99), percentile(frames, 100),
      whileDownloading, processor / double(std::max<size_t>(1, measured)), drawCalls, load, firstFrame, textureBytes,
      usage.ru_maxrss / 1024);
}

}  // namespace brevik
