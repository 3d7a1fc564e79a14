#include "core/manifest.hpp"

namespace brevik {

Manifest numbersManifest(Room) { return {}; }

}  // namespace brevik
