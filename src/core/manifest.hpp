// What each room needs loaded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/rooms.hpp"

namespace brevik {

struct ManifestEntry {
  std::string name;         ///< in the sprite registry
  std::string file;         ///< below "sd/"
  bool p = false;           ///< persistent: kept for the whole run
  std::optional<float> xo;  ///< the origin from the top left; the centre by default
  std::optional<float> yo;
  int strip = 0;  ///< frames side by side; 0: as the file says
  /// Registered at the room change like any other, but its pixels are read only when the room brings it back
  /// (`bringBackSprites`), for a room whose stages follow one another, or that draws few of the pictures it lists.
  bool later = false;
};

/// In loading order. Of two entries with one name the later stays registered.
using Manifest = std::vector<ManifestEntry>;

inline Manifest& operator+=(Manifest& manifest, const Manifest& more) {
  manifest.insert(manifest.end(), more.begin(), more.end());
  return manifest;
}
inline Manifest operator+(Manifest manifest, const Manifest& more) { return manifest += more; }

/// The same entries, with `folder` (which ends in a slash) before each file.
Manifest from(std::string_view folder, Manifest entries);
/// The one entry that most level rooms share.
Manifest foxShadow();
/// The mother's hug of `place` (0 to 2), drawn only between levels, where the transition lists it itself: a level
/// that lists it registers its films, but their pixels stay on the disk.
Manifest motherHug(int place);

/// Built from the shared state as it is now; empty for a room that needs nothing.
Manifest room_manifest(Room room);

/// The pictures that stage `stage` (0 to 3) of the numbers course's learn room draws. The room change reads the pixels
/// of the first two stages; each later stage's wait until the room brings them back.
std::vector<std::string> learnStagePictures(int stage);

/// Everything on the current course's map.
Manifest add_mapColorsRes();
/// `folder`, or its "summer/" while it is not winter.
std::string seasonal(std::string_view folder);

// Each answers for its own rooms only.
Manifest menusManifest(Room room);
Manifest coloursManifest(Room room);
Manifest shapesManifest(Room room);
Manifest emotionsManifest(Room room);
Manifest numbersManifest(Room room);

}  // namespace brevik
