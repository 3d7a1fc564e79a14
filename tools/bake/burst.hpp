// A handful of particles, thrown at once or in a steady flow.
#pragma once

#include "markup.hpp"
#include "tracks.hpp"

namespace bake {

class Burst {
 public:
  static const Names kKeys;

  explicit Burst(const Node& actor);
  /// One particle, relative to the actor, under its `fire` and `flow` tracks.
  Values particle(int index, const Tracks& tracks, float frame, float length) const;

  int count;

 private:
  std::optional<float> age(int index, const Tracks& tracks, float frame, float length) const;

  Point angle, speed, size, area;
  float life, gravity, drag, spin;
  std::vector<Rgb> colours;
};

}  // namespace bake
