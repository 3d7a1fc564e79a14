// The small movements that things in every level make. Call each once a frame.
#pragma once

#include "engine/world/world.hpp"

namespace brevik {

/// Each says whether the fade is complete.
inline bool fadeIn(Object& object, float step) { return (object.alpha = approach(object.alpha, 1, step)) == 1; }
inline bool fadeOut(Object& object, float step) { return (object.alpha = approach(object.alpha, 0, step)) == 0; }
/// Fades in until it is `leaving`, then out, and destroys the object once it is out of sight. Says whether it did.
inline bool fadeInOrAway(Object& object, bool leaving, float inStep, float outStep) {
  if (!leaving) {
    fadeIn(object, inStep);
    return false;
  }
  if (!fadeOut(object, outStep)) return false;
  object.destroy();
  return true;
}

inline void glideHome(Object& object, float speed) { object.glideTo(object.start, speed); }
/// A drop that missed: the sound of it, and the glide home.
void turnBack(Object& object, float speed);
/// Moves an object back in when its box crosses an edge of the view.
void keepInView(Object& object);

/// Runs from 0 to 1 by a fixed step a frame.
class Progress {
 public:
  explicit Progress(float perFrame) : rate(perFrame) {}

  void start() { share = 0; }
  void stop() { share = 1; }
  bool running() const { return share < 1; }
  float value() const { return share; }
  /// True in the frame in which it arrives.
  bool step() { return running() && (share = approach(share, 1, rate)) == 1; }

 private:
  float rate;
  float share = 1;
};

/// The answer to a tap: the scale dips to `lowest` of what it was, and comes back.
class Squash {
 public:
  explicit Squash(Object& of, float lowest = 0.9f, float perFrame = 0.125f)
      : object(of), dip(1 - lowest), progress(perFrame) {}

  void start();
  bool running() const { return progress.running(); }
  /// True in the frame in which it ends.
  bool step();

 private:
  Object& object;
  float dip;
  Progress progress;
  Vec2 full;
};

}  // namespace brevik
