#include "core/manifest.hpp"

namespace brevik {

Manifest menusManifest(Room) { return {}; }

}  // namespace brevik
