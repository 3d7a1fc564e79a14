// The window with its GL context, and the sound device.
#pragma once

#include <memory>

#include "engine/engine.hpp"
#include "platform/gl_renderer.hpp"

namespace brevik {

class Window {
 public:
  enum class Kind { Windowed, Fullscreen, Offscreen };

  /// Throws, with a line for the user, when there is no display or no GL.
  Window(const char* title, Vec2 size, Kind kind);
  ~Window();

  /// In pixels.
  Vec2 size() const;
  GlRenderer& renderer();
  /// Hands the engine what has happened to the window. While minimised it waits, with the sound paused.
  void pumpEvents(Engine& engine);
  /// Shows the frame drawn: the boxes of the window's pixels, from its top left, that it drew, or all of them.
  void present(const std::optional<std::vector<Rect>>& drawn);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

/// Plays the engine's mixer while it exists. Without a sound card the mixer stays on the stepped clock.
class Speaker {
 public:
  explicit Speaker(Engine& engine);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  /// Falls back to the stepped clock when the device has been unplugged.
  void watch();

 private:
  Engine& engine;
  uint32_t device = 0;
};

/// The user's language and region, and the real clock.
Device thisDevice(Vec2 display);

}  // namespace brevik
