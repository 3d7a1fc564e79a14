// One animation of a scene: what each actor does, and the whole stage at any frame.
#pragma once

#include "stage.hpp"

namespace bake {

class Performance {
 public:
  struct Frame {
    std::vector<Values> bones;  ///< relative to their parents; tints are inherited already
    std::vector<brevik::Affine> world;
    std::vector<int> options;  ///< by slot; -1 is nothing
    std::vector<int> order;    ///< slots, far to near
  };

  /// `earlier` holds the animations that `from` and `like` may name.
  Performance(const Node& animation, const Stage& stage, const std::vector<Performance>& earlier);
  Frame at(const Stage& stage, float frame) const;

  std::string name;
  int frames = 0;
  Steps events;
  Steps box;

 private:
  /// An actor's or the camera's part in it.
  struct Part {
    Values start = kAtRest;
    Tracks tracks;
    Values at(float frame, float length) const;
  };

  void begin(const Stage& stage);
  void continueFrom(const Performance& before, const Stage& stage);
  void readTrack(const Node& entry, const Stage& stage);
  void key(int actor, const std::string& property, const Node& track, const Stage& stage);
  void readVisibility(const Node& source, const Stage& stage);
  int naturalLength(const Stage& stage) const;
  void poseActor(const Stage& stage, int index, float frame, Frame& into) const;

  Node source;
  std::vector<Part> parts;
  Part camera;
};

}  // namespace bake
