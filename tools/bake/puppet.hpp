// Poses a rig: clips, the face laid over them, talking, blinking and single keyed bones.
#pragma once

#include <memory>

#include "rig.hpp"
#include "tracks.hpp"

namespace bake {

/// A movement that characters share. A face is a clip too.
struct Clip {
  float frames = 60;
  bool loop = true;
  Tracks tracks;
  std::vector<std::string> speech;  ///< of a face: the mouths it talks with
};
using Clips = std::map<std::string, Clip>;

struct Puppet {
  Rig rig;
  std::shared_ptr<const Clips> clips;  ///< null for a plain drawing
  std::shared_ptr<const Clips> faces;
  std::string recipe;  ///< changes whenever a clip or a face does

  struct Pose {
    std::vector<Values> bones;  ///< each relative to its parent
    std::vector<int> options;   ///< by slot; -1 is nothing
  };

  /// Fails unless this puppet has the bone, clip, face or option that the track names.
  void check(const std::string& name, const Node& track) const;
  /// The frames of the clip that a `clip` step names.
  float lengthOf(const Node& step) const;
  /// `blinkSeed` keeps two characters from blinking together; `length` is 0 for a still picture.
  Pose pose(const Tracks& tracks, float frame, float length, unsigned blinkSeed) const;
  /// The pose as one drawing. With `part`, only that bone and its children, about its pivot.
  Markup draw(const Pose& pose, int part) const;
};

}  // namespace bake
