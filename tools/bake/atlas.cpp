/*
 * Drawings are collected first, each with the largest scale it is shown at, and only then rendered
 * and laid out. Packing renders every piece, trims it to its ink, and sets the images on shelves
 * across as few pages as the simple search finds. The regions come back in the order the pieces
 * were added, so the numbers handed out earlier stay valid. All requests must therefore come
 * before packing, which also fills the pages.
 */
#include "atlas.hpp"

#include "picture.hpp"

namespace bake {
namespace {

constexpr int kPageSide = 2048;
constexpr int kGutter = 2;  ///< round each piece, filled with its edge, so that filtering never meets a neighbour
constexpr double kSmallestScale = 0.2, kLargestScale = 3;

// An empty part counts as opaque, so the caller has to rule that out first.
bool isOpaque(const brevik::Image& image, PixelBox part) {
  for (int y = part.y; y < part.y + part.h; ++y) {
    for (int x = part.x; x < part.x + part.w; ++x) {
      if (image.pixels[(size_t(y) * image.width + x) * 4 + 3] != 255) return false;
    }
  }
  return true;
}

/// A backdrop without its soft edge and whatever pokes a little past it, if all that is left is opaque.
std::optional<PixelBox> opaqueCore(const brevik::Image& image, PixelBox ink) {
  constexpr int kMostShaved = 24;
  const PixelBox inner{ink.x + kMostShaved, ink.y + kMostShaved, ink.w - 2 * kMostShaved, ink.h - 2 * kMostShaved};
  if (inner.empty() || !isOpaque(image, inner)) return std::nullopt;
  PixelBox core = inner;
  // The core grows back a column at a time while the next one is fully opaque. Moving the left
  // edge out also widens the box, so the right edge stays put.
  for (; core.x > ink.x && isOpaque(image, {core.x - 1, core.y, 1, core.h}); ++core.w) --core.x;
  while (core.x + core.w < ink.x + ink.w && isOpaque(image, {core.x + core.w, core.y, 1, core.h})) ++core.w;
  // Rows are tested at the width already regained, which keeps the whole rectangle opaque, corners
  // included.
  for (; core.y > ink.y && isOpaque(image, {core.x, core.y - 1, core.w, 1}); ++core.h) --core.y;
  while (core.y + core.h < ink.y + ink.h && isOpaque(image, {core.x, core.y + core.h, core.w, 1})) ++core.h;
  return core;
}

double rounded(double value) { return std::round(value * 100) / 100; }

}  // namespace

int Atlas::add(const Markup& drawing, double scale, const Where& where) {
  // The same drawing asked for twice is one piece, kept at the larger scale and at the place of
  // the first request. New pieces go at the end, so earlier numbers never shift.
  auto found = std::ranges::find(pieces, drawing, &Piece::drawing);
  if (found == pieces.end()) found = pieces.insert(found, {drawing, scale, where});
  found->scale = std::max(found->scale, scale);
  return int(found - pieces.begin());
}

void Atlas::Piece::paint(double density) {
  if (drawing.empty()) {
    image = blankImage(1, 1);
    return;
  }
  const Markup ready = settled(drawing);
  const Box bounds = boundsOf(ready);
  // Scales go up to the next twentieth: 0.52 becomes 0.55. The small subtraction keeps 0.5 at 0.5
  // when rounding errors leave it a hair above.
  const double shown = std::clamp(std::ceil(scale * 20 - 0.01) / 20, kSmallestScale, kLargestScale);
  if (density == 0) density = densityFor({0, 0, bounds.w * shown, bounds.h * shown});
  // The longer side is held to 2024 pixels. With 14 for margins, 2 for the rim and 4 for gutters
  // that makes 2044 at most, so every piece fits on a page.
  const double pixels = std::min(density * shown, (kPageSide - 24) / std::max(bounds.w, bounds.h));

  constexpr int kMargin = 6;
  // The corner is put on a whole pixel. Rounding down can lose up to a pixel here and another in
  // the size, which the extra 2 makes up for.
  const double left = std::floor(bounds.x * pixels) - kMargin, top = std::floor(bounds.y * pixels) - kMargin;
  const int width = int(bounds.w * pixels) + 2 * kMargin + 2, height = int(bounds.h * pixels) + 2 * kMargin + 2;
  const auto whole = render(ready, {left / pixels, top / pixels, width / pixels, height / pixels}, width, height);
  PixelBox ink = inkOf(whole);
  if (ink.empty()) throw std::runtime_error("this draws nothing");
  // Backdrops stay opaque, which spares the renderer all behind them; all else gets a clear rim for smooth edges.
  const auto core = bounds.w >= 1020 && bounds.h >= 760 ? opaqueCore(whole, ink) : std::nullopt;
  ink = core.value_or(PixelBox{ink.x - 1, ink.y - 1, ink.w + 2, ink.h + 2});
  image = blankImage(ink.w, ink.h);
  image.opaque = core.has_value();
  copyPixels(whole, ink, image, 0, 0);
  // Back from pixels to the drawing's units, so that the piece is shown in the right place
  // whatever density it was rendered at.
  box = {(left + ink.x) / pixels, (top + ink.y) / pixels, ink.w / pixels, ink.h / pixels};
}

nlohmann::json Atlas::pack(double density) {
  std::vector<Piece*> tallestFirst;
  double area = 0;
  int pageWidth = 0;
  for (Piece& piece : pieces) {
    try {
      piece.paint(density);
    } catch (const std::runtime_error& error) {
      piece.where.fail(error.what());
    }
    tallestFirst.push_back(&piece);
    area += (piece.image.width + 2.0 * kGutter) * (piece.image.height + 2.0 * kGutter);
    pageWidth = std::max(pageWidth, piece.image.width + 2 * kGutter);
  }
  // A page is made a little wider than a square of the same area, but never narrower than the
  // widest piece. An area of 250000 gives 600.
  pageWidth = std::min(kPageSide, std::max(pageWidth, int(std::sqrt(area) * 1.2)));
  // A shelf is as high as its first piece, and later pieces are never taller, so the search below
  // needs to compare widths only.
  std::ranges::stable_sort(tallestFirst, std::greater{}, [](const Piece* piece) { return piece->image.height; });

  struct Shelf {
    int page, y, height, filled;
  };
  std::vector<Shelf> shelves;
  std::vector<PixelBox> used;
  for (Piece* piece : tallestFirst) {
    const int w = piece->image.width + 2 * kGutter, h = piece->image.height + 2 * kGutter;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) { return each.filled + w <= pageWidth; });
    if (shelf == shelves.end()) {
      auto page = std::ranges::find_if(used, [&](const PixelBox& each) { return each.h + h <= kPageSide; });
      if (page == used.end()) page = used.emplace(page);
      shelf = shelves.insert(shelf, {int(page - used.begin()), page->h, h, 0});
      // The height grows only after the shelf has taken the old value as its top.
      page->h += h;
    }
    piece->page = shelf->page;
    piece->x = shelf->filled + kGutter;
    piece->y = shelf->y + kGutter;
    shelf->filled += w;
    used[shelf->page].w = std::max(used[shelf->page].w, shelf->filled);
  }

  for (const PixelBox& size : used) pages.push_back(blankImage(size.w, size.h));
  auto regions = nlohmann::json::array();
  // This goes through the pieces as they were added, not as they were sorted, so that each
  // region's index is the number that was returned for it.
  for (const auto& [drawing, scale, where, image, box, page, x, y] : pieces) {
    copyPixels(image, {-kGutter, -kGutter, image.width + 2 * kGutter, image.height + 2 * kGutter}, pages[page],
               x - kGutter, y - kGutter);
    regions.push_back(
        {page, x, y, image.width, image.height, rounded(box.x), rounded(box.y), rounded(box.w), rounded(box.h)});
    // An opaque piece gets a tenth entry; the others stop at nine.
    if (image.opaque) regions.back().push_back(1);
  }
  return regions;
}

}  // namespace bake
