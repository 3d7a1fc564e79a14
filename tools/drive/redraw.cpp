// Holds the window's drawing of only what changed to the whole: every frame, drawn in part, is drawn whole again over
// it, and the two must be the same but for the driver's rounding.
#include <fmt/core.h>

#include "drive/commands.hpp"
#include "engine/gfx/graphics.hpp"

namespace brevik {
namespace {

/// Lost surfaces take the frame surface with them, and the next frame is drawn whole.
constexpr Frames kLoseSurfacesAt = 45;

/// The software driver rounds a few pixels of the same pictures, in the same places, one step apart from one frame to
/// the next, as what else a draw call holds changes: some 30 of a million, at the edges of a picture, in the splash.
/// So a pixel kept from an earlier frame may differ from the same pixel drawn again by one step of 255 in a channel.
constexpr int kRounding = 1;

void compare(const Image& inPart, const Image& whole, const Setup& setup) {
  size_t differing = 0, first = 0;
  int most = 0;
  for (size_t byte = inPart.pixels.size(); byte-- > 0;) {
    const int off = std::abs(int(inPart.pixels[byte]) - int(whole.pixels[byte]));
    most = std::max(most, off);
    if (off > kRounding) ++differing, first = byte / 4;
  }
  if (differing == 0) return;
  throw std::runtime_error(fmt::format(
      "frame {}, drawn where it changed, differs from it drawn whole in {} channels of pixels, by up to {}, the first "
      "at ({}, {}) (seed {}, {}x{})",
      frameNumber(), differing, most, first % size_t(inPart.width), first / size_t(inPart.width), setup.seed,
      setup.window.x, setup.window.y));
}

}  // namespace

void redraw(const Scenario& scenario, const Setup& setup, Frames mostFrames) {
  Setup variant = setup;
  variant.run = std::max(1, setup.run);
  variant.render = true;
  variant.everyFrame = true;
  // The port as it is, then with bars beside it.
  for (const Vec2 window : {setup.window, Vec2{setup.window.y * 2.25f, setup.window.y}}) {
    variant.window = window;
    const auto session = open(scenario, variant);
    graphics().keepsHeld = true;
    Player player(*session);
    for (Frames frame = 0; frame < mostFrames && !player.play(1); ++frame) {
      if (frame == kLoseSurfacesAt) graphics().discardSurfaces();
      const Image inPart = session->shot();
      if (graphics().drawHeldWhole()) compare(inPart, session->shot(), variant);
    }
  }
}

}  // namespace brevik
