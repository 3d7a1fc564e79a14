#include "engine/engine.hpp"

#include <bit>
#include <stdexcept>

namespace brevik {
namespace {

Engine* running = nullptr;

/// Whether a picture of `port` pixels fills `window` at its own size, with or without bars.
bool showsPortAsItIs(Vec2 port, Vec2 window) { return std::min(window.x / port.x, window.y / port.y) == 1; }

}  // namespace

Engine::Current::Current(Engine* engine) {
  if (running) throw std::logic_error("only one game can run at a time");
  running = engine;
}

Engine::Current::~Current() { running = nullptr; }

void Engine::runFrame() {
  ++frame;
  if (steppedAudio) mixer.advance(Mixer::kRate / kFramesPerSecond);
  // A room asked for between two frames opens first, so that no frame begins in a room that is being left.
  world.changeRoom();
  input.beginFrame();
  dialogs.update(input);
  world.update(host.services.poll(), input.pressedKeys());
  draw();
}

void Engine::draw() {
  Canvas& canvas = graphics.canvas;
  canvas.drawCalls = 0;
  const Rect seen = world.view;
  // Copying the frame surface into the window costs a software driver about as much as drawing the room, so the room
  // is drawn straight into the window, but for frames in which something reads the surface as they are drawn, or shows
  // it itself, and for a window that shows the port scaled (until the next room fits itself to it).
  const bool straight =
      graphics.showsFrame && !graphics.frameIsRead() && showsPortAsItIs(graphics.port, host.device.display);
  // Such a frame is held until it is whole, and only what changed since the last one shown is drawn into the window.
  const bool held = straight && graphics.renderer.drawsPixels();
  if (held) {
    graphics.holdWindow();
  } else {
    graphics.forgetShown();
  }
  {
    const auto inFrame = graphics.beginFrame(seen, straight);
    world.drawFrame(canvas);
  }
  {
    const auto inWindow = graphics.beginWindow(seen);
    if (graphics.showsFrame && !straight) {
      const auto replacing = canvas.use(kBlendCopy);
      const Vec2 scale{seen.width() / graphics.port.x, seen.height() / graphics.port.y};
      canvas.draw(graphics.frame, seen.corner(), {.scale = scale});
    }
    world.drawPass(Pass::After, canvas);
  }
  {
    const auto inWindow = graphics.beginWindow(Rect::at({}, seen.size()));
    for (const Pass pass : {Pass::GuiBegin, Pass::Gui, Pass::GuiEnd}) world.drawPass(pass, canvas);
  }
  {
    const auto inWindow = graphics.beginWindow(seen);
    dialogs.draw(canvas);
  }
  windowChanged = !held || graphics.showHeld(host.device.display);
}

std::string_view Event::kindName() const {
  constexpr std::string_view kNames[] = {"room",    "voice",   "sound", "analytics1", "analytics2",
                                         "message", "service", "log",   "missing"};
  return kNames[int(kind)];
}

void emit(Event::Kind kind, std::string_view name, std::string_view text) {
  if (running->host.observe) running->host.observe({running->frame, kind, std::string(name), std::string(text)});
}

void missing(std::string_view what, std::string_view name) { emit(Event::Kind::Missing, name, what); }

void seedFromClock() { running->random = Random(std::bit_cast<uint64_t>(device().clock())); }
int frameNumber() { return running->frame; }
void endGame() { running->quit = true; }

Device& device() { return running->host.device; }
Files& files() { return running->host.files; }
Services& services() { return running->host.services; }
Random& chance() { return running->random; }
Mixer& mixer() { return running->mixer; }
Input& input() { return running->input; }
Graphics& graphics() { return running->graphics; }
Dialogs& dialogs() { return running->dialogs; }
World& world() { return running->world; }

}  // namespace brevik
