/*
 * Renders a document's drawing, or its list of frames, into one PNG strip. planPicture builds the
 * markup and settles the view at once, then hands the oven a recipe and a job; the costly
 * rendering in paint happens only inside that job. What can change the pixels must therefore be
 * part of the recipe. The strip records its density, frame count, untrimmed size and trim offset,
 * which a reader needs to put the cropped pixels back in place.
 */
#include "picture.hpp"

#include <fmt/format.h>

#include "raster.hpp"

namespace bake {
namespace {

// Part of each recipe, so changing it changes them all. Change it when the painting itself gives a
// different result.
constexpr const char* kVersion = "picture 2";

/// What the picture shows, when the source says.
std::optional<Box> viewOf(const Node& document, Catalogue& catalogue) {
  // An explicit box comes first, then `size` or `fit`, then the view box of a single SVG. With no
  // answer from these, paint measures the frames instead.
  if (const Node& box = document["box"]) {
    const auto n = box.items();
    if (n.size() != 4) box.fail("expected [x, y, width, height]");
    return Box{n[0].number(), n[1].number(), n[2].positive(1), n[3].positive(1)};
  }
  if (const Node& size = document[document["size"] ? "size" : "fit"]) {
    const auto [w, h] = size.point();
    // The origin defaults to the middle: a size of 200 by 100 gives the box -100, -50, 200, 100.
    const Point origin = document["origin"].point({w / 2, h / 2});
    return Box{-origin.x, -origin.y, w, h};
  }
  if (document["origin"]) document["origin"].fail("'origin' needs a 'size'");
  const Node& art = document["art"];
  return art.isText() ? catalogue.svgs.viewBox(art.value, art.where) : std::nullopt;
}

/// The smallest box centred on the origin that holds every frame.
Box viewAround(const std::vector<Markup>& frames) {
  double across = 0, down = 0;
  for (const Markup& frame : frames) {
    const Box box = boundsOf(frame);
    // Takes the farther side and rounds up: a box from -10.5 to 19.5 gives 20, hence a width of
    // 40. The origin stays in the exact middle.
    across = std::ceil(std::max({across, -box.x, box.x + box.w}));
    down = std::ceil(std::max({down, -box.y, box.y + box.h}));
  }
  return {-across, -down, 2 * across, 2 * down};
}

// Renders the frames with one shared view and crops them to one shared rectangle, so the subject
// doesn't shift between frames. A density of 0 means that densityFor chooses.
brevik::Image paint(std::vector<Markup> frames, std::optional<Box> given, double density, bool trim) {
  for (Markup& frame : frames) frame = settled(frame);
  const Box view = given ? *given : viewAround(frames);
  if (density == 0) density = densityFor(view);
  const int width = int(std::lround(view.w * density)), height = int(std::lround(view.h * density));

  std::vector<brevik::Image> images;
  brevik::Rect ink;
  for (const Markup& frame : frames) {
    const PixelBox box = inkOf(images.emplace_back(render(frame, view, width, height)));
    // A blank frame adds no ink but still gets its cell in the strip; only a strip that is blank
    // throughout is an error.
    if (!box.empty()) ink = ink.joined(brevik::Rect::at({box.x, box.y}, {box.w, box.h}));
  }
  if (ink.empty()) throw std::runtime_error("this draws nothing within its size");
  // A clear pixel all round keeps the edges smooth when the picture is scaled.
  const auto all = brevik::Rect::at({}, {width, height});
  // The margin is cut off at the edge of the image, as copying must not reach outside it.
  ink = trim ? ink.grown(1).intersection(all) : all;

  const PixelBox part{int(ink.left), int(ink.top), int(ink.width()), int(ink.height())};
  brevik::Image strip = blankImage(part.w * int(images.size()), part.h);
  for (int index = 0; index < std::ssize(images); ++index) copyPixels(images[index], part, strip, index * part.w, 0);
  strip.density = float(density);
  strip.frames = int(images.size());
  strip.size = {view.w, view.h};
  // The trim is in units, not pixels: ink starting at pixel 12, 8 with density 2 gives 6, 4.
  strip.trim = ink.corner() / float(density);
  return strip;
}

}  // namespace

// The limit is an area of 405000 square units: 1024 by 576 gets 1.25 pixels per unit, while 400 by
// 400 gets 2.
double densityFor(Box box) { return box.w * box.h >= 900 * 450 ? 1.25 : 2; }

void planPicture(const Node& document, Catalogue& catalogue, Oven& oven) {
  Names keys = Catalogue::kPlacingKeys;
  keys.insert(keys.end(), {"out", "size", "origin", "box", "density", "frames", "trim"});
  document.allow(Catalogue::kDrawingKeys, keys);

  std::vector<Markup> frames;
  if (!document["frames"]) frames.push_back(catalogue.placed(catalogue.unplaced(document), document));
  for (const Node& frame : document["frames"].items()) {
    // Each frame is the document's last layer.
    Node single = document, layers{Node::Kind::List, frame.where, "layers", "", document["layers"].items()};
    layers.children.push_back(frame);
    // Replaces the layers in this copy alone, so one frame does not show up in the next.
    single.put(layers);
    frames.push_back(catalogue.placed(catalogue.unplaced(single), single));
  }
  const auto view = viewOf(document, catalogue);
  const double density = document["density"].positive(0);
  const bool trim = document["trim"].flag(true);

  // An unknown view enters the recipe as an empty box. That is enough, because the measured view
  // follows from the frames, which are in the recipe too.
  const Box box = view.value_or(Box{});
  const std::string output = document["out"].text();
  const std::string recipe = fmt::format("{} {} {} {} {} {} {} {}", kVersion, box.x, box.y, box.w, box.h, density, trim,
                                         fmt::join(frames, "|"));
  if (!oven.claim(output, recipe, document.where)) return;
  // The job holds copies of the markup and settings, so it does not depend on this function's
  // locals. The oven is held by reference and must outlive the job.
  oven.add(document.where, 1,
           [=, &oven] { oven.store(output, brevik::encodePng(paint(frames, view, density, trim))); });
}

}  // namespace bake
