// What a scenario costs to load and to draw.
#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>

#include "drive/commands.hpp"

namespace brevik {
namespace {

double millisecondsOf(const std::function<void()>& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

double percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

}  // namespace

std::string bench(const Scenario& scenario, const Setup& setup, Frames mostFrames) {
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
  std::vector<double> frames;
  int drawCalls = 0;
  size_t textureBytes = 0;
  const std::clock_t processorBefore = std::clock();
  std::clock_t processorAfter = processorBefore;
  // The frame that ends the room loads the next one, and is that room's load time.
  for (bool ended = false; int(frames.size()) < mostFrames;) {
    const double took = millisecondsOf([&] { ended = player.play(1); });
    if (ended) break;
    frames.push_back(took);
    drawCalls = std::max(drawCalls, graphics().canvas.drawCalls);
    textureBytes = std::max(textureBytes, graphics().usage().bytes);
    processorAfter = std::clock();
  }
  const double processor = 1000.0 * double(processorAfter - processorBefore) / CLOCKS_PER_SEC;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return fmt::format(
      R"({{"name": "{}", "room": "{}", "frames": {}, "frame_ms_median": {:.3f}, "frame_ms_p99": {:.3f}, )"
      R"("processor_ms_per_frame": {:.3f}, "draw_calls": {}, "load_ms": {:.1f}, "first_frame_ms": {:.1f}, )"
      R"("texture_bytes": {}, "peak_memory_mib": {}}})",
      scenario.name, room, frames.size(), percentile(frames, 50), percentile(frames, 99),
      processor / double(std::max<size_t>(1, frames.size())), drawCalls, load, firstFrame, textureBytes,
      usage.ru_maxrss / 1024);
}

}  // namespace brevik
