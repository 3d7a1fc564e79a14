// How large each page of the pictures is drawn, so that a page is read only as large as the window shows it.
#pragma once

#include <map>
#include <string>

namespace brevik {

/// Of each page file, the most window pixels that one of its pixels covers anywhere in the game, at one window
/// pixel a unit. A page not listed is read whole.
std::map<std::string, float, std::less<>> drawnSizes();

}  // namespace brevik
