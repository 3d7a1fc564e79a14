// Where things stand on a course map. It all comes from the course's seed, so the map is the same at every visit.
#pragma once

#include "core/shared.hpp"

namespace brevik {

struct MapStyle {
  Color shadow;
  Color ground;
  Color locked;  ///< the shape of a level that is not open yet
  float width;
  int seed;
};
MapStyle mapStyle(Course course);

/// The stop of each level, before the map's own corrections, counting from `startX`.
std::vector<Vec2> levelStops(int count, int seed, double startX);

/// What lies under a level's button.
struct Patch {
  std::string picture;
  Vec2 offset;
  float depth;
  bool shadow = false;  ///< takes the shadow colour
};
/// Far to near.
std::vector<Patch> patchesOf(std::string_view id, int index, int seed);

/// Nine points: x runs straight, y eases.
std::array<Vec2, 9> roadPoints(Vec2 from, Vec2 to);
/// The current course's road between two points.
Mesh roadStrip(Vec2 from, Vec2 to);

/// The fox who travels the current course: on foot, or by ship.
Picture travellerPicture();

}  // namespace brevik
