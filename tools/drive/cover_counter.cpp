/*
 * Measures how much of what is drawn to the window is painted over later in the same frame. It
 * passes each call on to the real renderer, then fills the same triangles again on the processor,
 * pixel by pixel and in drawing order. The texture calls keep a copy of the alpha, which tells
 * whether a fill hides what lies below; `fill` links each fill to the earlier ones on its pixel,
 * and `endFrame` settles the groups of 4 by 4. Counts are kept by texture, apart for still and
 * moving triangles. Reading or resetting them first closes the open frame.
 */
#include "drive/cover_counter.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/device.hpp"
#include "engine/gfx/graphics.hpp"
#include "platform/gl_renderer.hpp"

namespace brevik {

// Without a `frameNow` of the caller's, the engine's `frameNumber` tells one frame from the next.
CoverCounter::CoverCounter(Renderer& device, Vec2 window, std::function<int()> frameNow)
    : real(device), window(window), frameNow(frameNow ? std::move(frameNow) : std::function<int()>(frameNumber)) {}

std::unique_ptr<Texture> CoverCounter::makeTexture(int width, int height, const uint8_t* rgba, bool smallerCopies) {
  auto made = real.makeTexture(width, height, rgba, smallerCopies);
  Texels& texels = textures[made->serial];
  texels.width = width, texels.height = height;
  // A texture made without pixels is not taken for opaque until rows are put into it.
  texels.known = rgba != nullptr;
  if (rgba) {
    texels.alpha.resize(size_t(width) * size_t(height));
    for (size_t i = 0; i < texels.alpha.size(); ++i) texels.alpha[i] = rgba[i * 4 + 3];
  }
  return made;
}

void CoverCounter::putRows(Texture& texture, int top, int rows, const uint8_t* rgba) {
  real.putRows(texture, top, rows, rgba);
  Texels& texels = textures[texture.serial];
  texels.width = texture.width, texels.height = texture.height;
  texels.known = true;
  // The sums were built from the old alpha; emptied, they are built again when next asked for.
  texels.clearUpTo.clear();
  // Texels added here start at alpha 0, so rows not yet given count as see-through and never as
  // covering.
  texels.alpha.resize(size_t(texture.width) * size_t(texture.height));
  const size_t from = size_t(top) * size_t(texture.width);
  for (size_t i = 0; i < size_t(rows) * size_t(texture.width); ++i) texels.alpha[from + i] = rgba[i * 4 + 3];
}

void CoverCounter::draw(Texture& target, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices) {
  Texels& texels = textures[target.serial];
  // What is drawn into a texture is not followed here, so its old alpha no longer holds and it
  // stops counting as opaque.
  texels.known = false;
  texels.alpha = {};
  texels.clearUpTo = {};
  real.draw(target, area, batches, vertices);
}

bool CoverCounter::opaqueAround(Texels& texels, float x, float y, int reach) {
  if (!texels.known || texels.alpha.empty()) return false;
  const int w = texels.width, h = texels.height;
  // Builds a table of sums on first need: each entry counts the texels below alpha 255 above and
  // to the left of it. The extra row and column of zeros spare the edges a special case.
  if (texels.clearUpTo.empty()) {
    texels.clearUpTo.assign(size_t(w + 1) * size_t(h + 1), 0);
    for (int row = 0; row < h; ++row) {
      uint32_t inRow = 0;
      for (int column = 0; column < w; ++column) {
        inRow += texels.alpha[size_t(row) * size_t(w) + size_t(column)] < 255;
        texels.clearUpTo[size_t(row + 1) * size_t(w + 1) + size_t(column + 1)] =
            texels.clearUpTo[size_t(row) * size_t(w + 1) + size_t(column + 1)] + inRow;
      }
    }
  }
  // Smoothing reads the two texels each way around the sample; `reach` more each side allow for its rounding.
  const int left = std::clamp(int(std::floor(x)) - reach, 0, w - 1);
  // The last 1 makes the bound exclusive. With x = 10.3 and a reach of 1, left is 9 and right 13,
  // so texels 9 to 12 are checked.
  const int right = std::clamp(int(std::floor(x)) + 1 + reach, 0, w - 1) + 1;
  const int top = std::clamp(int(std::floor(y)) - reach, 0, h - 1);
  const int bottom = std::clamp(int(std::floor(y)) + 1 + reach, 0, h - 1) + 1;
  const auto at = [&](int column, int row) { return texels.clearUpTo[size_t(row) * size_t(w + 1) + size_t(column)]; };
  // Four look-ups give the count inside the rectangle, however large it is. The unsigned steps may
  // wrap on the way, but the sum comes out right.
  return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top) == 0;
}

void CoverCounter::fill(uint64_t serial, bool covers, int x, int y) {
  const auto pixel = uint32_t(y * int(window.x) + x);
  Under& under = pending[pixel];
  Count& count = counts[serial];
  ++count.filled;
  // The hiding comes before the new fill is added, or it would hide itself. Emptying the list
  // means that a fill is counted as hidden once at most.
  if (covers) {
    ++count.covering;
    for (int i = 0; i < under.count; ++i) {
      Fill& hidden = fills[under.fills[size_t(i)]];
      hidden.hidden = true;
      Count& of = counts[hidden.serial];
      ++of.hidden;
      ++of.hiddenBy[serial];
    }
    under.count = 0;
  }
  // When the list is full the oldest fill drops out and can no longer be counted as hidden;
  // `tooDeep` tells how often that happened.
  if (under.count == kDeepest) {
    std::memmove(under.fills.data(), under.fills.data() + 1, sizeof under.fills[0] * (kDeepest - 1));
    --under.count;
    ++tooDeep;
  }
  under.fills[under.count++] = uint32_t(fills.size());
  fills.push_back({triangles, pixel, serial, false});
}

// Groups the fills by triangle and block, and counts a group only if all of it was hidden. A
// triangle that filled 5 pixels of a block adds 5 when all are covered, and nothing when 4 are.
void CoverCounter::endFrame() {
  const auto width = uint32_t(window.x);
  const auto block = [width](const Fill& fill) {
    // The 1 leaves room for a last, narrower block. At a width of 640, pixel (9, 6) lies in block
    // 1 * 161 + 2 = 163.
    return (fill.pixel / width / 4) * (width / 4 + 1) + fill.pixel % width / 4;
  };
  // Sorting moves the fills, so the indices held in `pending` are void from here on and must be
  // emptied before the next fill.
  std::ranges::sort(fills, [&](const Fill& a, const Fill& b) {
    return a.triangle != b.triangle ? a.triangle < b.triangle : block(a) < block(b);
  });
  for (size_t from = 0; from < fills.size();) {
    size_t to = from;
    bool all = true;
    for (; to < fills.size() && fills[to].triangle == fills[from].triangle && block(fills[to]) == block(fills[from]);
         ++to)
      all = all && fills[to].hidden;
    if (all) counts[fills[from].serial].hiddenBlocks += to - from;
    from = to;
  }
  fills.clear();
  triangles = 0;
  // What comes after begins a frame of its own.
  pending.assign(size_t(window.x) * size_t(window.y), {});
  // Makes the next boxed draw open a frame, and count it, even if the frame number is unchanged.
  frame = -1;
}

void CoverCounter::drawToWindow(Vec2 port, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices,
                                std::optional<Rect> only) {
  real.drawToWindow(port, area, batches, vertices, only);
  // Drawing without a box is passed on but not measured.
  if (!only) return;
  // Nothing announces the end of a frame, so the first boxed draw with a new number closes the one
  // before. `frame` is set after `endFrame`, which resets it.
  if (const int now = frameNow(); now != frame) {
    endFrame();
    frame = now;
    lastTriangles = std::exchange(theseTriangles, {});
    ++frames;
  }
  const Rect inside = letterbox(port, window);
  // Cutting to the window also keeps the pixel index in `fill` within `pending`.
  const Rect clip = only->intersection(inside).intersection(Rect::at({}, window));
  ++boxes;
  boxPixels += uint64_t(clip.width() * clip.height());
  const Vec2 k{inside.width() / area.width(), inside.height() / area.height()};
  for (const Batch& batch : batches) {
    const uint64_t texture = batch.texture ? batch.texture->serial : 0;
    Texels* texels = batch.texture ? &textures[texture] : nullptr;
    const bool blendsOver = batch.blend == kBlendNormal || batch.blend == kBlendCopy;
    // A shader may change the alpha, other blends let the picture below show through, and writing
    // alpha alone leaves its colour.
    const bool mayCover = !batch.effect.shader && blendsOver && batch.writes != Writes::AlphaOnly;
    for (int i = batch.first; i + 3 <= batch.first + batch.count; i += 3) {
      ++triangles;
      // The same texture and corners as a triangle of the frame before.
      uint64_t same = texture * 1099511628211ull;
      for (int c = 0; c < 3; ++c) {
        const Vertex& corner = vertices[size_t(i + c)];
        // At most 24 bytes of a vertex enter the hash; those that a smaller one leaves unfilled
        // stay zero, so equal corners hash alike.
        uint64_t bits[3] = {};
        std::memcpy(bits, &corner, std::min(sizeof bits, sizeof corner));
        for (const uint64_t part : bits) same = (same ^ part) * 1099511628211ull + 0x9e3779b97f4a7c15ull;
      }
      theseTriangles.insert(same);
      // Texture 7 counts under 14 while its triangle matches one of the frame before, and under 15
      // otherwise. Plain colour has 0 and 1.
      const uint64_t serial = texture * 2 + (lastTriangles.contains(same) ? 0 : 1);
      if (texels) counts[serial].width = texels->width, counts[serial].height = texels->height;
      std::array<Vec2, 3> at;
      std::array<Vec2, 3> uv;
      bool opaqueCorners = true;
      for (int c = 0; c < 3; ++c) {
        const Vertex& corner = vertices[size_t(i + c)];
        at[size_t(c)] = inside.corner() + (corner.pos - area.corner()) * k;
        uv[size_t(c)] = texels ? Vec2{corner.uv.x * float(texels->width), corner.uv.y * float(texels->height)} : Vec2{};
        opaqueCorners = opaqueCorners && corner.rgba[3] == 255;
      }
      const auto edge = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
      float whole = edge(at[0], at[1], at[2]);
      // A triangle without area fills nothing, and `whole` is divided by below.
      if (whole == 0 || !std::isfinite(whole)) continue;
      // Swapping two corners, with their texture positions, makes all three edge values positive
      // inside, whichever way the triangle was wound.
      if (whole < 0) std::swap(at[1], at[2]), std::swap(uv[1], uv[2]), whole = -whole;
      // Of a pixel on an edge, only one of the two triangles that share the edge fills it.
      const auto takesTie = [](Vec2 a, Vec2 b) { return b.y - a.y > 0 || (b.y == a.y && b.x - a.x > 0); };
      // In the order of `e` below: each edge lies opposite the corner of its index. Two neighbours
      // run along a shared edge in opposite directions, so `takesTie` holds for one of them.
      const std::array ties{takesTie(at[1], at[2]), takesTie(at[2], at[0]), takesTie(at[0], at[1])};
      // How many texels a pixel steps over, for the smaller copy read.
      int reach = 1;
      if (batch.shrunk && texels) {
        const auto weights = [&](Vec2 p) {
          return std::array{edge(at[1], at[2], p) / whole, edge(at[2], at[0], p) / whole,
                            edge(at[0], at[1], p) / whole};
        };
        const auto texelAt = [&](Vec2 p) {
          const auto l = weights(p);
          return uv[0] * l[0] + uv[1] * l[1] + uv[2] * l[2];
        };
        // Texture positions change evenly across a triangle, so one step right and one down from
        // any point give the rate for all of it.
        const Vec2 origin = texelAt(at[0]);
        const Vec2 dx = texelAt(at[0] + Vec2{1, 0}) - origin, dy = texelAt(at[0] + Vec2{0, 1}) - origin;
        const float rho = std::max(std::hypot(dx.x, dx.y), std::hypot(dy.x, dy.y));
        const float lambda = std::log2(rho);
        // Picks the nearest smaller copy. At 4 texels a pixel, lambda is 2, the level 2 and the
        // reach 8; up to about 1.4 texels a pixel the full size is read and the reach stays 1.
        const int level = lambda <= 0.5f ? 0 : int(std::ceil(lambda + 0.5f)) - 1;
        if (level > 0) reach = 2 << level;
      }
      const float left = std::max(clip.left, std::floor(std::min({at[0].x, at[1].x, at[2].x})));
      const float right = std::min(clip.right, std::ceil(std::max({at[0].x, at[1].x, at[2].x})));
      const float top = std::max(clip.top, std::floor(std::min({at[0].y, at[1].y, at[2].y})));
      const float bottom = std::min(clip.bottom, std::ceil(std::max({at[0].y, at[1].y, at[2].y})));
      for (int y = int(top); y < int(bottom); ++y) {
        for (int x = int(left); x < int(right); ++x) {
          const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
          const std::array e{edge(at[1], at[2], p), edge(at[2], at[0], p), edge(at[0], at[1], p)};
          bool in = true;
          for (size_t n = 0; n < 3 && in; ++n) in = e[n] > 0 || (e[n] == 0 && ties[n]);
          if (!in) continue;
          // A copy replaces what is below whatever its alpha. A normal blend needs full alpha at
          // all three corners, and then in the texture too.
          bool covers = mayCover && (batch.blend == kBlendCopy || opaqueCorners);
          if (covers && texels && batch.blend != kBlendCopy) {
            const Vec2 t = (uv[0] * e[0] + uv[1] * e[1] + uv[2] * e[2]) / whole;
            // Texel centres lie at halves: position 10.5 is the middle of texel 10, so half is
            // taken off before rounding down.
            covers = opaqueAround(*texels, t.x - 0.5f, t.y - 0.5f, reach);
          }
          fill(serial, covers, x, y);
        }
      }
    }
  }
}

void CoverCounter::restart() {
  // Closing the frame adds to `counts`, so it must come before they are cleared. The alpha and the
  // last frame's triangles are kept.
  endFrame();
  counts.clear();
  frames = boxes = boxPixels = tooDeep = 0;
  frame = -1;
}

CoverCounter::Totals CoverCounter::totalsOf(const Texture& texture) {
  endFrame();
  Totals totals;
  for (const uint64_t key : {texture.serial * 2, texture.serial * 2 + 1}) {
    // Looked up with `find`, so that asking about a texture never drawn adds no empty row to the
    // report.
    const auto found = counts.find(key);
    if (found == counts.end()) continue;
    totals.filled += found->second.filled;
    totals.hidden += found->second.hidden;
    totals.hiddenBlocks += found->second.hiddenBlocks;
  }
  return totals;
}

std::string CoverCounter::report() {
  endFrame();
  std::map<uint64_t, std::string> files;
  for (const auto& [key, held] : graphics().loadedArt) {
    // Art that has been freed is passed over, and its textures are then listed as made at run
    // time.
    if (const auto art = held.lock()) {
      for (const Page& page : art->pages) {
        if (page.texture) files[page.texture->serial] = key.first;
      }
    }
  }
  // At least 1, so that a report before any boxed draw does not divide by zero.
  const double n = double(std::max<uint64_t>(1, frames));
  uint64_t filled = 0, hidden = 0, hiddenBlocks = 0;
  for (const auto& [serial, count] : counts) {
    filled += count.filled, hidden += count.hidden, hiddenBlocks += count.hiddenBlocks;
  }
  const auto name = [&](uint64_t serial) {
    const auto file = files.find(serial / 2);
    return (serial / 2 == 0       ? std::string("(plain colour)")
            : file != files.end() ? file->second
                                  : fmt::format("(made at run time, {})", serial / 2)) +
           (serial % 2 ? ", moving" : ", still");
  };
  std::string out = fmt::format(
      "{} frames drawn in boxes: {:.1f} boxes, {:.0f} pixels in them, {:.0f} filled, {:.0f} of those covered later "
      "({:.1f} %), {:.0f} in blocks of 4 by 4 that one triangle filled and that were covered whole ({:.1f} %), {:.0f} "
      "fills deeper than {} a frame\n",
      frames, double(boxes) / n, double(boxPixels) / n, double(filled) / n, double(hidden) / n,
      100.0 * double(hidden) / double(std::max<uint64_t>(1, filled)), double(hiddenBlocks) / n,
      100.0 * double(hiddenBlocks) / double(std::max<uint64_t>(1, filled)), double(tooDeep) / n, kDeepest);
  std::vector<std::pair<uint64_t, const Count*>> order;
  for (const auto& [serial, count] : counts) order.emplace_back(serial, &count);
  std::ranges::sort(order, [](const auto& a, const auto& b) { return a.second->filled > b.second->filled; });
  out += "a frame: filled, covered later, of those in whole blocks, covering; the texture; covered by\n";
  for (const auto& [serial, count] : order) {
    out += fmt::format("{:8.0f} {:8.0f} {:8.0f} {:8.0f}  {}x{} {}\n", double(count->filled) / n,
                       double(count->hidden) / n, double(count->hiddenBlocks) / n, double(count->covering) / n,
                       count->width, count->height, name(serial));
    for (const auto& [by, pixels] : count->hiddenBy) {
      // Leaves out textures that cover fewer than 100 pixels a frame on average, to keep the list
      // short.
      if (double(pixels) / n >= 100) out += fmt::format("{:44.0f} by {}\n", double(pixels) / n, name(by));
    }
  }
  return out;
}

}  // namespace brevik
