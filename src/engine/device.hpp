// What the game may ask of the device.
#pragma once

#include <functional>
#include <string>

#include "engine/math.hpp"

namespace brevik {

struct Device {
  Vec2 display{1280, 720};        ///< pixels of the screen or window that the game has
  std::string language = "en";    ///< two letters
  std::string region;             ///< two capitals, when known
  std::function<double()> clock;  ///< seconds since 1970
  float framesPerSecond = 30;     ///< as last measured
};

Device& device();
/// Frames run so far.
int frameNumber();
/// Ends the game after this frame.
void endGame();

}  // namespace brevik
