// How large each page of the pictures is drawn, so that a page is read only as large as the window shows it.
#pragma once

#include <map>
#include <string>

#include "engine/gfx/graphics.hpp"

namespace brevik {

/// Of each page file, the most window pixels that one of its pixels covers anywhere in the game, at one window
/// pixel a unit. A page not listed is read whole.
std::map<std::string, float, std::less<>> drawnSizes();

/// Of each room, the pages that it draws smaller than their files, and the least window pixels that a pixel of the
/// file covers there each way in every entry, at one window pixel a unit: those drawn small enough get smaller copies
/// as they load.
std::map<std::string, std::map<std::string, Graphics::Least, std::less<>>, std::less<>> leastSizes();

}  // namespace brevik
