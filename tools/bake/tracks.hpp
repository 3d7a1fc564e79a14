// Values that change over the frames of a clip or an animation, as the sources write them.
#pragma once

#include <array>
#include <map>

#include "engine/anim/skeleton.hpp"
#include "source.hpp"

namespace bake {

/// The first six are the baked bone's own channels, in its order.
enum Channel { X, Y, Rot, ScaleX, ScaleY, Alpha, Red, Green, Blue, Scale, Z, kChannels };
using Values = std::array<float, kChannels>;
inline constexpr Values kAtRest{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0};

/// Lays `change` over `value`: places and turns add up, all else multiplies.
void layOver(Values& values, Channel channel, float change);
brevik::Affine affineOf(const Values& values);

/// Keys, with waves on top.
struct Curve {
  struct Wave {
    enum class Shape { Sine, Hop, Swell, Spin } shape;
    float amount, period, phase, from, to;  ///< 0 for `period` and `to`: the whole length
  };
  brevik::Track track;  ///< a value that is not a number stands for `here`
  float repeat = 0;
  std::vector<Wave> waves;

  /// `here` is the value the curve starts from; waves are fitted whole into `length`.
  float at(float frame, float length, float here) const;
};

/// Choices, each holding from its frame on.
struct Steps {
  struct Step {
    float frame;
    Node value;
  };
  std::vector<Step> steps;
  float repeat = 0;

  static Steps read(const Node& node);
  /// Null before the first step.
  const Step* at(float frame) const;
};

/// All that is keyed for one actor, or in one clip.
struct Tracks {
  using Target = std::pair<std::string, Channel>;  ///< a bone (empty for the whole) and a channel
  std::map<Target, Curve> curves;
  std::map<std::string, Steps> choices;

  /// `name` is a property (`rot`), a bone's property (`head.rot`) or a choice (`face`, `eyes`).
  void read(const std::string& name, const Node& node);
  const Steps* find(const std::string& name) const;
  const Node* choice(const std::string& name, float frame) const;
};

}  // namespace bake
