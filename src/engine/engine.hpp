// One run of the engine, and what it needs of the machine that it runs on.
#pragma once

#include "engine/audio/mixer.hpp"
#include "engine/device.hpp"
#include "engine/events.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/input/dialogs.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"
#include "engine/store/files.hpp"
#include "engine/world/world.hpp"

namespace brevik {

struct Host {
  Renderer& renderer;
  TextShaper& shaper;
  Files files;
  Device device;
  Services services;
  std::function<void(const Event&)> observe;
};

/// While one exists it is the one that `world()`, `mixer()` and their like answer for.
class Engine {
  struct Current {
    explicit Current(Engine* engine);
    ~Current();
  } current{this};

 public:
  explicit Engine(Host machine) : host(std::move(machine)), graphics(host.renderer, host.shaper) {}

  /// Runs and draws one frame.
  void runFrame();

  Host host;
  Random random;
  Mixer mixer;
  Input input;
  Graphics graphics;
  Dialogs dialogs;
  World world;
  int frame = 0;
  bool steppedAudio = true;  ///< off while a sound device pulls from the mixer
  bool quit = false;
  /// Whether the last frame changed what the window shows. If not, it was drawn nowhere and need not be shown.
  bool windowChanged = true;

 private:
  void draw();
};

}  // namespace brevik
