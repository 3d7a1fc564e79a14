/*
 * Turns pen strokes written as SVG path data into a text of evenly spaced points. Each stroke is
 * first flattened into a polyline and then walked by its length, so spacing does not depend on how
 * the curves were drawn. Strokes and counts are matched by position across all sources, and the
 * text is handed to the oven as one job.
 */
#include "strokes.hpp"

#include <fmt/format.h>

#include <sstream>

#include "engine/world/path.hpp"

namespace bake {
namespace {

using brevik::Vec2;
using Stroke = std::vector<Vec2>;

constexpr int kStepsPerCurve = 32;

/// Appends one stroke for each M of SVG path data.
void readStrokes(const Node& source, std::vector<Stroke>& strokes) {
  source.allow({"d", "at"});
  const Node& data = source.need("d");
  const Vec2 offset{source["at"].point().x, source["at"].point().y};
  std::istringstream in(data.text());
  const auto point = [&] {
    Vec2 read;
    if (!(in >> read.x >> read.y)) data.fail("expected two numbers");
    return read + offset;
  };
  for (char command = 0; in >> command;) {
    if (command == 'M') {
      strokes.push_back({point()});
    } else if (command == 'L' && !strokes.empty()) {
      strokes.back().push_back(point());
    } else if (command == 'C' && !strokes.empty()) {
      // The curve starts at the stroke's last point. The other three are separate declarators, so
      // they are read in the order of the text.
      const Vec2 a = strokes.back().back(), b = point(), c = point(), d = point();
      for (int step = 1; step <= kStepsPerCurve; ++step) {
        const float t = float(step) / kStepsPerCurve;
        const Vec2 middle = mix(b, c, t);
        strokes.back().push_back(mix(mix(mix(a, b, t), middle, t), mix(middle, mix(c, d, t), t), t));
      }
    } else {
      data.fail("a stroke is an M, and then any of L and C");
    }
  }
}

}  // namespace

void planStrokes(const Node& document, Oven& oven) {
  document.allow({"out", "strokes", "points"});
  std::vector<Stroke> strokes;
  for (const Node& source : document["strokes"].items()) readStrokes(source, strokes);
  const auto counts = document.need("points").items();
  if (counts.size() != strokes.size()) document["points"].fail("expected a count for each stroke");

  std::string text;
  for (size_t i = 0; i < strokes.size(); ++i) {
    const brevik::Path path(strokes[i]);
    const int last = int(counts[i].number()) - 1;
    // One point would make `last` 0 and the division below meaningless. A count of 5 gives `last`
    // 4 and points at 0, 1/4, 1/2, 3/4 and all of the length.
    if (last < 1) counts[i].fail("a stroke needs two points at least");
    for (int k = 0; k <= last; ++k) {
      const Vec2 at = path.at(path.length() * float(k) / float(last)).at;
      text += fmt::format("{:.0f} {:.0f}\n", at.x, at.y);
    }
  }
  const std::string output = document["out"].text();
  if (oven.claim(output, text, document.where)) oven.add(document.where, 1, [=, &oven] { oven.store(output, text); });
}

}  // namespace bake
