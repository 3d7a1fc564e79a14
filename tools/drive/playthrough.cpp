#include <fmt/format.h>

#include <set>

#include "drive/commands.hpp"
#include "engine/gfx/canvas.hpp"

namespace brevik {
namespace {

std::string describe(const Session& session) {
  const Setup& setup = session.setup;
  return fmt::format("seed {}, frame {}, run {}, voices {}, {}x{}", setup.seed, frameNumber(), setup.run,
                     setup.voices ? "on" : "off", setup.window.x, setup.window.y);
}

}  // namespace

void playToEnd(Session& session, const std::function<void()>& afterEachFrame) {
  Player player(session);
  const int visit = world().visits();
  size_t own = session.events.size();
  for (Frames frames = 0; !player.play(1); ++frames) {
    if (frames == kLongestLevel) throw std::runtime_error(fmt::format("does not end ({})", describe(session)));
    own = session.events.size();
    if (afterEachFrame) afterEachFrame();
  }
  // The last frame loads and opens the next room, which answers for itself.
  if (world().visits() == visit) own = session.events.size();
  std::set<std::string> lacking;
  for (const Event& event : std::span(session.events).first(own)) {
    if (event.kind == Event::Kind::Missing) lacking.insert(event.text + " " + event.name);
    // The sizes that pages are read at come from this very playthrough, so none may be drawn larger here.
    if (event.kind == Event::Kind::Log && event.name.starts_with(kReadTooSmall)) lacking.insert(event.name);
  }
  if (!lacking.empty())
    throw std::runtime_error(fmt::format("missing {} ({})", fmt::join(lacking, ", "), describe(session)));
}

void playthrough(const Scenario& scenario, const Setup& setup) {
  Setup variant = setup;
  for (const int run : {1, 2}) {
    for (const bool voices : {true, false}) {
      for (const Vec2 window : {Vec2{1280, 640}, Vec2{1024, 768}}) {
        variant.run = run;
        variant.voices = voices;
        variant.window = window;
        playToEnd(*open(scenario, variant));
        ++variant.seed;
      }
    }
  }
}

}  // namespace brevik
