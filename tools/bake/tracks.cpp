/*
 * Reads keyed values from the sources and works them out at a given frame. `Tracks::read` sorts
 * names into numeric curves, built by `CurveReader`, and choices, built by `Steps::read`. Both are
 * sorted by frame when they are read, and the `at` methods depend on that order for their binary
 * search. A curve adds its waves to whatever its keys give.
 */
#include "tracks.hpp"

#include <fmt/format.h>

#include "markup.hpp"

namespace bake {
namespace {

using brevik::Ease;
using Shape = Curve::Wave::Shape;

const std::map<std::string, Channel> kProperties{{"x", X},         {"y", Y},         {"rot", Rot},
                                                 {"rotate", Rot},  {"sx", ScaleX},   {"sy", ScaleY},
                                                 {"scale", Scale}, {"alpha", Alpha}, {"z", Z}};
const std::map<std::string, Shape> kShapes{
    {"wave", Shape::Sine}, {"hop", Shape::Hop}, {"swell", Shape::Swell}, {"spin", Shape::Spin}};
const std::map<std::string, Ease> kEasings{
    {"linear", Ease::Linear}, {"hold", Ease::Hold},       {"in", Ease::In},
    {"out", Ease::Out},       {"inout", Ease::InOut},     {"overshoot", Ease::Overshoot},
    {"bounce", Ease::Bounce}, {"elastic", Ease::Elastic}, {"anticipate", Ease::Anticipate}};

Ease easingOf(const Node& node) {
  const auto found = kEasings.find(node.text());
  if (found == kEasings.end()) {
    node.fail(fmt::format("unknown easing '{}' (linear, hold, in, out, inout, overshoot, anticipate, bounce, elastic)",
                          node.value));
  }
  return found->second;
}

/// Reads one channel of a track whose keys hold `width` values and then perhaps an easing.
class CurveReader {
 public:
  CurveReader(Channel channel, size_t width) : channel(channel), width(width) {}

  // Takes three forms: a map of frames, a list of such maps merged into one curve, or a bare
  // value, which becomes a key at frame 0.
  Curve read(const Node& node) {
    if (node.isMap()) {
      readMap(node);
    } else if (node.isList() && !node.children.empty() && node.children[0].isMap()) {
      for (const Node& part : node.children) readMap(part);
    } else {
      readKey(0, node, Ease::Hold);
    }
    // Frames may be written in any order. The sort is stable, so of two keys on the same frame the
    // one written last is the one that `Curve::at` holds from there.
    std::ranges::stable_sort(curve.track.keys, {}, &brevik::Track::Key::frame);
    return curve;
  }

 private:
  // Adds one key. For `10: [40, 20, out]` read as Y with a width of 2, it stores frame 10, value
  // 20 and the easing `out`. An easing belongs to the way towards its key, not away from it.
  void readKey(float frame, const Node& node, Ease easing) {
    const auto parts = node.items();
    // `here` stands for the whole value, so it takes one place even where x and y are expected.
    const bool here = !parts.empty() && parts[0].value == "here";
    const size_t count = here ? 1 : width;
    if (parts.size() != count && parts.size() != count + 1)
      node.fail(width == 2 ? "expected [x, y] or [x, y, easing]" : "expected a value or [value, easing]");
    float value = NAN;
    // The range test needs Red, Green and Blue to stay next to each other in `Channel`.
    if (!here && channel >= Red && channel <= Blue) {
      const Rgb colour = colourOf(parts[0]);
      value = float(channel == Red ? colour.r : channel == Green ? colour.g : colour.b);
    } else if (!here) {
      value = float(parts[width == 2 && channel == Y ? 1 : 0].number());
    }
    curve.track.keys.push_back({frame, value, parts.size() > count ? easingOf(parts.back()) : easing});
  }

  void readMap(const Node& node) {
    // Depth jumps from key to key unless told otherwise, while the other channels glide.
    const Ease usual = node["ease"] ? easingOf(node["ease"]) : channel == Z ? Ease::Hold : Ease::InOut;
    Node settings;
    for (const Node& entry : node.entries()) {
      if (const auto frame = toNumber(entry.key)) {
        readKey(float(*frame), entry, usual);
      } else if (const auto shape = kShapes.find(entry.key); shape != kShapes.end()) {
        // The period, phase, from and to are shared by all waves of one map. Waves that need
        // different ones go into separate maps of a list.
        curve.waves.push_back({shape->second, float(entry.number()), float(node["period"].positive(0)),
                               float(node["phase"].number(0)), float(node["from"].number(0)),
                               float(node["to"].positive(0))});
      } else {
        // Entries that are neither a frame nor a wave are gathered here, so that a misspelt
        // setting fails below.
        settings.put(entry);
      }
    }
    settings.allow({"ease", "repeat", "wave", "hop", "swell", "spin", "period", "phase", "from", "to"});
    curve.repeat = float(node["repeat"].positive(curve.repeat));
  }

  Channel channel;
  size_t width;
  Curve curve;
};

// Rounds the number of cycles to a whole one, so a wave ends in the phase it began with: over 100
// frames a period of 30 gives 3 cycles of about 33 frames. Without a period there is one cycle.
// The phase is counted in turns, so 0.25 starts a sine at its peak.
float waveAt(const Curve::Wave& wave, float frame, float length) {
  const float span = (wave.to > 0 ? wave.to : length) - wave.from;
  if (span <= 0) return 0;
  const float cycles = wave.period > 0 ? std::max(1.f, std::round(span / wave.period)) : 1;
  // Before and after its span a wave keeps its first or last value. A spin therefore stays at its
  // full turn instead of falling back.
  const float progress = std::clamp((frame - wave.from) / span, 0.f, 1.f);
  const float turn = progress * cycles + wave.phase;
  switch (wave.shape) {
    case Shape::Sine:
      return wave.amount * std::sin(2 * brevik::kPi * turn);
    case Shape::Hop:
      return wave.amount * std::abs(std::sin(brevik::kPi * turn));
    case Shape::Swell:
      return wave.amount * (1 - std::cos(2 * brevik::kPi * turn)) / 2;
    case Shape::Spin:
      break;
  }
  return wave.amount * turn;
}

}  // namespace

// The rest value picks the rule, so that laying a resting value over another changes nothing:
// adding 0 or multiplying by 1. A new channel gets its rule from its entry in `kAtRest`.
void layOver(Values& values, Channel channel, float change) {
  values[channel] = kAtRest[channel] == 0 ? values[channel] + change : values[channel] * change;
}

// Uses only place, scale and turn. `Scale` multiplies both axes, and the turn changes its sign on
// the way.
brevik::Affine affineOf(const Values& values) {
  return brevik::Affine::of({values[X], values[Y]}, brevik::Vec2{values[ScaleX], values[ScaleY]} * values[Scale],
                            -values[Rot]);
}

float Curve::at(float frame, float length, float here) const {
  float value = here;
  if (const auto& keys = track.keys; !keys.empty()) {
    // Only the keys wrap around; the waves below get the unwrapped frame. With a repeat of 20,
    // frame 25 reads the keys at 5.
    const float time = repeat > 0 ? std::fmod(frame, repeat) : frame;
    const auto next = std::ranges::upper_bound(keys, time, {}, &brevik::Track::Key::frame);
    // Before the first key, `last` and `next` are the same and that key's value holds.
    const auto last = next == keys.begin() ? next : std::prev(next);
    const auto valueOf = [here](auto key) { return std::isnan(key->value) ? here : key->value; };
    value = valueOf(last);
    // After the last key its value holds, with no glide back to the first when the curve repeats.
    // `next` lies strictly after `time`, so the divisor is above zero. Halfway between 0 and 20, a
    // linear key gives 10.
    if (next != last && next != keys.end()) {
      value = brevik::mix(value, valueOf(next),
                          brevik::ease(next->ease, (time - last->frame) / (next->frame - last->frame)));
    }
  }
  for (const Wave& wave : waves) value += waveAt(wave, frame, length);
  return value;
}

// A value that is not a map holds from frame 0. In a map every key but `repeat` must be a frame,
// so a choice that is itself a map has to be written under one.
Steps Steps::read(const Node& node) {
  if (!node.isMap()) return {{{0, node}}};
  Steps result;
  result.repeat = float(node["repeat"].positive(0));
  for (const Node& entry : node.children) {
    if (entry.key == "repeat") continue;
    const auto frame = toNumber(entry.key);
    if (!frame) entry.fail(fmt::format("'{}' is not a frame number", entry.key));
    result.steps.push_back({float(*frame), entry});
  }
  std::ranges::stable_sort(result.steps, {}, &Step::frame);
  return result;
}

const Steps::Step* Steps::at(float frame) const {
  const auto next = std::ranges::upper_bound(steps, repeat > 0 ? std::fmod(frame, repeat) : frame, {}, &Step::frame);
  return next == steps.begin() ? nullptr : &*std::prev(next);
}

// Splits at the last dot: `arm.left.rot` is the property `rot` of the bone `arm.left`. Reading the
// same target again replaces its curve, so `x` after `at` replaces only X.
void Tracks::read(const std::string& name, const Node& node) {
  const size_t dot = name.rfind('.');
  const std::string bone = dot == name.npos ? "" : name.substr(0, dot);
  // Without a dot, `npos + 1` wraps to 0 and the property is the whole name.
  const std::string property = name.substr(dot + 1);
  if (const auto found = kProperties.find(property); found != kProperties.end()) {
    curves[{bone, found->second}] = CurveReader(found->second, 1).read(node);
  } else if (property == "at") {
    // The same node is read once for each channel, and each reader picks its own part of the
    // value.
    for (const Channel channel : {X, Y}) curves[{bone, channel}] = CurveReader(channel, 2).read(node);
  } else if (property == "tint") {
    for (const Channel channel : {Red, Green, Blue}) curves[{bone, channel}] = CurveReader(channel, 1).read(node);
  } else if (bone.empty()) {
    choices[name] = Steps::read(node);
  } else {
    node.fail(fmt::format("a bone has no '{}' (x, y, at, rot, scale, sx, sy, alpha, tint, z)", property));
  }
}

const Steps* Tracks::find(const std::string& name) const {
  const auto found = choices.find(name);
  return found == choices.end() ? nullptr : &found->second;
}

// Null means either that nothing is keyed under this name or that its first step is still to come.
// The pointer leads into the stored steps.
const Node* Tracks::choice(const std::string& name, float frame) const {
  const Steps* steps = find(name);
  const auto* step = steps ? steps->at(frame) : nullptr;
  return step ? &step->value : nullptr;
}

}  // namespace bake
