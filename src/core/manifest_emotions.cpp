#include "core/manifest.hpp"

namespace brevik {

Manifest emotionsManifest(Room) { return {}; }

}  // namespace brevik
