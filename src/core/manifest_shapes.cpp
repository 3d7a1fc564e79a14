#include "core/manifest.hpp"

namespace brevik {

Manifest shapesManifest(Room) { return {}; }

}  // namespace brevik
