/*
 * A particle's state is worked out directly from the frame, with nothing carried over from the
 * frame before, so frames can be asked for in any order. First its age is found from the fire or
 * flow track, and then place, turn, size and fade follow from that age. Fixed scatter numbers take
 * the place of random ones, with a separate purpose for each property.
 */
#include "burst.hpp"

namespace bake {
namespace {

/// Looks random, but spreads any number of particles evenly and is the same in every bake.
float scatter(int index, int purpose) {
  // The purpose picks the step and must be 0 to 5. For purpose 1, index 0 gives 0.784, and index 1
  // gives 1.198, which wraps to 0.198.
  constexpr std::array kSteps{0.618034, 0.414214, 0.732051, 0.236068, 0.645751, 0.316625};
  return float(std::fmod((index + 1) * kSteps[purpose] + 0.37 * purpose, 1.0));
}

float within(Point range, float t) { return brevik::mix(float(range.x), float(range.y), t); }

}  // namespace

const Names Burst::kKeys{"burst", "count",   "angle", "speed", "size",   "area",
                         "life",  "gravity", "drag",  "spin",  "colors", "names"};

Burst::Burst(const Node& actor)
    : count(int(actor["count"].positive(12))),
      angle(actor["angle"].point({0, 360})),
      speed(actor["speed"].point({6, 12})),
      size(actor["size"].point({0.7, 1.1})),
      area(actor["area"].point()),
      life(float(actor["life"].positive(30))),
      gravity(float(actor["gravity"].number(0.15))),
      drag(float(actor["drag"].number(0.06))),
      spin(float(actor["spin"].number(6))) {
  for (const Node& colour : actor["colors"].items()) colours.push_back(colourOf(colour));
}

std::optional<float> Burst::age(int index, const Tracks& tracks, float frame, float length) const {
  std::optional<float> found;
  if (const Steps* fire = tracks.find("fire")) {
    for (const Node& moment : fire->steps.front().value.items()) {
      const float since = frame - float(moment.number());
      // The last moment that fits wins. With moments 0 and 10 and a life of 30, frame 15 gives an
      // age of 5, so a new firing cuts the old one short.
      if (since >= 0 && since <= life) found = since;
    }
  }
  if (tracks.find("flow")) {
    // Whole lives fit the animation, so a flow that never stops loops without a jump.
    const float period = length / std::max(1.f, std::round(length / life));
    const float since = std::fmod(frame + std::round(period * float(index) / float(count)), period);
    // The switch is read at the particle's birth, so when a flow is turned off, those already out
    // finish their lives.
    const Node* flowing = tracks.choice("flow", std::max(0.f, frame - since));
    if (flowing && flowing->flag()) found = since * life / period;
  }
  return found;
}

Values Burst::particle(int index, const Tracks& tracks, float frame, float length) const {
  const auto lived = age(index, tracks, frame, length);
  const float t = lived.value_or(0);
  // This is the distance covered at a speed that decays by the drag, and it levels off at 1 /
  // drag. Without drag the formula would divide by zero, so time is used as it is.
  const float travel = drag > 0 ? (1 - std::exp(-drag * t)) / drag : t;
  // Angles run clockwise from straight up.
  const auto flown = brevik::polar(within(speed, scatter(index, 1)) * travel, 90 - within(angle, scatter(index, 0)));

  Values values = kAtRest;
  values[X] = flown.x + float(area.x) * (scatter(index, 2) - 0.5f);
  values[Y] = flown.y + float(area.y) * (scatter(index, 3) - 0.5f) + gravity * t * t / 2;
  values[Rot] = spin * t * (2 * scatter(index, 4) - 1);
  // Particles start at a quarter of their size and are full-grown after three frames.
  values[Scale] = within(size, scatter(index, 5)) * std::min(1.f, 0.25f + t / 4);
  // The fade takes the last 30% of the life: of 30 frames, it starts at 21. A particle not alive
  // is fully clear.
  values[Alpha] = lived ? std::clamp((life - t) / (0.3f * life), 0.f, 1.f) : 0;
  if (!colours.empty()) {
    const Rgb colour = colours[index % colours.size()];
    values[Red] = float(colour.r);
    values[Green] = float(colour.g);
    values[Blue] = float(colour.b);
  }
  return values;
}

}  // namespace bake
