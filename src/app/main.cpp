/*
 * Runs the program from the command line to the last frame. main parses the options and turns an
 * exception into one line on stderr, while run builds the parts and then loops until the engine
 * asks to quit. Each turn of the loop takes the window's events, runs a frame, shows it if it
 * changed, and sleeps until the next is due.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "app/launch.hpp"
#include "platform/pango_shaper.hpp"
#include "platform/window.hpp"

namespace brevik {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::nanoseconds(1'000'000'000 / kFramesPerSecond);

void run(const Options& options) {
  // The config, the folders and the log can each throw, and they come before the window so that
  // such a mistake is reported without opening one.
  const Record settings = options.readConfig();
  Files disk = gameFiles(options);
  const auto log = eventLog(options);
  Window window("Tunzel! Brevik", options.window,
                options.fullscreen ? Window::Kind::Fullscreen : Window::Kind::Windowed);
  // The game is given the renderer and the shaper, so both are declared before it and are
  // destroyed after it.
  PangoShaper shaper;
  const auto game = launch(
      {window.renderer(), shaper, std::move(disk), thisDevice(window.size()), connectServices(options, settings), log},
      options.build, settings);
  Engine& engine = game->engine;
  Speaker speaker(engine);

  for (auto due = Clock::now(); !engine.quit;) {
    const auto began = Clock::now();
    window.pumpEvents(engine);
    speaker.watch();
    engine.runFrame();
    // A frame that changed nothing is not shown again: the window still shows the last.
    if (engine.windowChanged) window.present(engine.graphics.drawnInWindow());
    // A slow machine slows the game; it never hurries to catch up.
    due = std::max(due + kFrameTime, Clock::now());
    // With a frame time of 20 ms, a frame due at 100 that ends at 130 sets due to 130, not 120,
    // and the sleep returns at once.
    std::this_thread::sleep_until(due);
    // Measured after the sleep, so this is the rate of whole frames and not of the work alone.
    const float rate = 1 / std::chrono::duration<float>(Clock::now() - began).count();
    device().framesPerSecond = mix(device().framesPerSecond, rate, 0.1f);
  }
}

}  // namespace
}  // namespace brevik

int main(int argc, char** argv) {
  CLI::App command("Tunzel! Brevik: a fox teaches colours, shapes, emotions and numbers", "brevik");
  brevik::Options options;
  brevik::addGameOptions(command, options);
  // The test is whether a status is present, not its value, so the 0 that follows --help also ends
  // the program here.
  if (const auto status = brevik::parseCommandLine(command, argc, argv)) return *status;
  try {
    brevik::run(options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "brevik: {}\n", error.what());
    return 1;
  }
}
