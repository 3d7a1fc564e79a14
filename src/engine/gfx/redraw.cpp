#include "engine/gfx/redraw.hpp"

#include <cstring>
#include <unordered_map>

namespace brevik {
namespace {

/// Left-over triangles this close together are drawn again as one box: each box draws its triangles once more.
constexpr float kNear = 48 * 48;
/// More boxes than this are joined, the closest first.
constexpr size_t kMostBoxes = 8;
/// Frames whose changes are remembered, for a window that holds an older one.
constexpr size_t kRemembered = 4;

uint64_t hashOf(const void* bytes, size_t size, uint64_t hash = 14695981039346656037ull) {
  for (const auto* byte = static_cast<const uint8_t*>(bytes); size > 0; --size, ++byte) {
    hash = (hash ^ *byte) * 1099511628211ull;
  }
  return hash;
}

template <class T>
uint64_t hashWith(uint64_t hash, const T& value) {
  return hashOf(&value, sizeof value, hash);
}

float areaOf(Rect box) { return box.empty() ? 0 : box.width() * box.height(); }

/// Joins boxes that overlap or nearly touch, and then the closest until few are left.
std::vector<Rect> joined(const std::vector<Rect>& boxes) {
  std::vector<Rect> out;
  for (Rect box : boxes) {
    for (bool grew = true; grew;) {
      grew = false;
      for (auto other = out.begin(); other != out.end(); ++other) {
        const Rect both = other->joined(box);
        if (areaOf(both) <= areaOf(*other) + areaOf(box) + kNear) {
          box = both;
          out.erase(other);
          grew = true;
          break;
        }
      }
    }
    out.push_back(box);
  }
  while (out.size() > kMostBoxes) {
    size_t bestA = 0, bestB = 1;
    float least = std::numeric_limits<float>::max();
    for (size_t a = 0; a < out.size(); ++a) {
      for (size_t b = a + 1; b < out.size(); ++b) {
        const float growth = areaOf(out[a].joined(out[b])) - areaOf(out[a]) - areaOf(out[b]);
        if (growth < least) least = growth, bestA = a, bestB = b;
      }
    }
    out[bestA] = out[bestA].joined(out[bestB]);
    out.erase(out.begin() + std::ptrdiff_t(bestB));
  }
  return out;
}

bool movesCorners(const Batch& batch) { return batch.effect.shader && batch.effect.shader->vertex; }

/// Whether the batch begins by replacing everything in its area, as the room's clear and a backdrop that covers it do.
/// What came before it is not seen.
bool replacesAll(const Canvas::Drawn& drawn, const Batch& batch) {
  if (batch.blend != kBlendCopy || batch.writes != Writes::All || batch.effect.shader || batch.count < 6) return false;
  const auto* corners = drawn.vertices.data() + batch.first;
  const auto [left, right] = std::minmax({corners[0].pos.x, corners[1].pos.x, corners[2].pos.x, corners[5].pos.x});
  const auto [top, bottom] = std::minmax({corners[0].pos.y, corners[1].pos.y, corners[2].pos.y, corners[5].pos.y});
  // Two triangles, the corners of one box: its top left, bottom left, top right, and bottom right last.
  const bool box = corners[3].pos == corners[2].pos && corners[4].pos == corners[1].pos &&
                   corners[0].pos.x == corners[1].pos.x && corners[2].pos.x == corners[5].pos.x &&
                   corners[0].pos.y == corners[2].pos.y && corners[1].pos.y == corners[5].pos.y;
  return box && Rect{left, top, right, bottom}.intersection(drawn.area) == drawn.area;
}

}  // namespace

Rect pixelsOf(const std::array<Vertex, 3>& corners, Rect area, Rect inside) {
  const Vec2 k{inside.width() / area.width(), inside.height() / area.height()};
  float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
  for (const Vertex& corner : corners) {
    const Vec2 at = inside.corner() + (corner.pos - area.corner()) * k;
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return inside;
    left = std::min(left, at.x), right = std::max(right, at.x);
    top = std::min(top, at.y), bottom = std::max(bottom, at.y);
  }
  // A pixel is drawn when its centre lies inside; a pixel more on each side allows for rounding.
  const Rect box{std::floor(left) - 1, std::floor(top) - 1, std::ceil(right) + 1, std::ceil(bottom) + 1};
  return box.intersection(inside);
}

std::optional<WindowFrames::Frame> WindowFrames::record(std::span<const Canvas::Drawn> frame, Rect inside) {
  Frame out{inside, {}, {}};
  bool replaced = false;
  for (const Canvas::Drawn& drawn : frame) {
    for (const Batch& batch : drawn.batches) {
      if (replacesAll(drawn, batch)) {
        out.triangles.clear();
        replaced = true;
      }
      const Effect& effect = batch.effect;
      Kind kind{batch.texture ? batch.texture->serial : 0,
                batch.texture ? batch.texture->drawings : 0,
                effect.shader,
                effect.uniforms,
                effect.sampler ? effect.sampler->serial : 0,
                effect.sampler ? effect.sampler->drawings : 0,
                batch.blend,
                batch.writes,
                batch.shrunk,
                drawn.area};
      uint64_t hash = 0;
      for (const auto& part : {kind.texture, uint64_t(kind.textureDrawings), uint64_t(uintptr_t(kind.shader)),
                               kind.sampler, uint64_t(kind.samplerDrawings), uint64_t(kind.blend.source),
                               uint64_t(kind.blend.destination), uint64_t(kind.writes), uint64_t(kind.shrunk)}) {
        hash = hashWith(hash, part);
      }
      for (const Uniform& uniform : kind.uniforms) hash = hashWith(hash, uniform.values);
      hash = hashWith(hash, drawn.area);
      const bool moved = movesCorners(batch);
      const auto index = uint32_t(out.kinds.size());
      out.kinds.push_back(std::move(kind));
      for (int i = batch.first; i + 3 <= batch.first + batch.count; i += 3) {
        Triangle triangle{0, index, {}, {}};
        std::memcpy(triangle.corners.data(), &drawn.vertices[size_t(i)], sizeof triangle.corners);
        triangle.hash = hashOf(triangle.corners.data(), sizeof triangle.corners, hash);
        triangle.box = moved ? inside : pixelsOf(triangle.corners, drawn.area, inside);
        out.triangles.push_back(triangle);
      }
    }
  }
  if (!replaced) return {};
  return out;
}

std::vector<Rect> WindowFrames::unmatched(const Frame& before, const Frame& now) {
  const auto& old = before.triangles;
  const auto& fresh = now.triangles;
  const auto same = [&](size_t i, size_t j) {
    return old[i].hash == fresh[j].hash && before.kinds[old[i].kind] == now.kinds[fresh[j].kind] &&
           std::memcmp(old[i].corners.data(), fresh[j].corners.data(), sizeof old[i].corners) == 0;
  };
  std::unordered_map<uint64_t, std::vector<size_t>> inOld, inFresh;
  for (size_t i = 0; i < old.size(); ++i) inOld[old[i].hash].push_back(i);
  for (size_t j = 0; j < fresh.size(); ++j) inFresh[fresh[j].hash].push_back(j);
  // The next place from `from` on where a triangle with this hash is, if any.
  const auto next = [](const std::unordered_map<uint64_t, std::vector<size_t>>& places, uint64_t hash, size_t from) {
    const auto found = places.find(hash);
    if (found == places.end()) return std::optional<size_t>();
    const auto at = std::ranges::lower_bound(found->second, from);
    return at == found->second.end() ? std::optional<size_t>() : std::optional<size_t>(*at);
  };

  // Pairs are taken in order, skipping the fewest triangles of one frame or the other to reach the next pair; what
  // is skipped is left over. Any pairing in order would do; fewer left over draws less.
  std::vector<Rect> boxes;
  size_t i = 0, j = 0;
  const auto leaveOld = [&](size_t until) {
    for (; i < until; ++i) boxes.push_back(old[i].box);
  };
  const auto leaveFresh = [&](size_t until) {
    for (; j < until; ++j) boxes.push_back(fresh[j].box);
  };
  while (i < old.size() && j < fresh.size()) {
    if (same(i, j)) {
      ++i, ++j;
      continue;
    }
    std::optional<size_t> inOldAt = next(inOld, fresh[j].hash, i);
    while (inOldAt && !same(*inOldAt, j)) inOldAt = next(inOld, fresh[j].hash, *inOldAt + 1);
    std::optional<size_t> inFreshAt = next(inFresh, old[i].hash, j);
    while (inFreshAt && !same(i, *inFreshAt)) inFreshAt = next(inFresh, old[i].hash, *inFreshAt + 1);
    if (!inOldAt && !inFreshAt) {
      leaveOld(i + 1);
      leaveFresh(j + 1);
    } else if (inOldAt && (!inFreshAt || *inOldAt - i <= *inFreshAt - j)) {
      leaveOld(*inOldAt);
    } else {
      leaveFresh(*inFreshAt);
    }
  }
  leaveOld(old.size());
  leaveFresh(fresh.size());
  std::erase_if(boxes, [](Rect box) { return box.empty(); });
  return boxes;
}

std::vector<Rect> WindowFrames::changes(std::span<const Canvas::Drawn> frame, Rect inside) {
  std::optional<Frame> now = record(frame, inside);
  std::vector<Rect> boxes;
  if (now && last && last->inside == inside) {
    boxes = joined(unmatched(*last, *now));
    if (boxes.empty()) return boxes;
  } else {
    boxes = {inside};
  }
  last = std::move(now);
  return boxes;
}

std::optional<std::vector<Rect>> WindowFrames::toDraw(const std::vector<Rect>& changed, Rect inside, int age) {
  std::optional<std::vector<Rect>> boxes;
  // The window holds the frame shown `age` frames ago: what changed since then is drawn again. A frame that changes
  // everything is drawn whole, bars and all.
  const bool whole = std::ranges::find(changed, inside) != changed.end();
  if (!whole && age > 0 && size_t(age - 1) <= shown.size()) {
    std::vector<Rect> since = changed;
    for (size_t older = 0; older + 1 < size_t(age); ++older)
      since.insert(since.end(), shown[older].begin(), shown[older].end());
    boxes = joined(since);
  }
  shown.push_front(changed);
  if (shown.size() > kRemembered) shown.pop_back();
  return boxes;
}

void WindowFrames::forget() {
  last.reset();
  shown.clear();
}

void drawInBox(Renderer& renderer, Vec2 port, std::span<const Canvas::Drawn> frame, Rect inside, Rect box) {
  // A batch that touches the box is drawn whole, clipped to it, as it is in a whole frame: the software driver rounds
  // some pixels of a triangle one step otherwise as the other triangles of its draw call change.
  std::vector<Batch> batches;
  for (const Canvas::Drawn& drawn : frame) {
    batches.clear();
    for (const Batch& batch : drawn.batches) {
      const auto* corners = drawn.vertices.data() + batch.first;
      bool touches = movesCorners(batch);
      for (int i = 0; !touches && i + 3 <= batch.count; i += 3) {
        touches = pixelsOf({corners[i], corners[i + 1], corners[i + 2]}, drawn.area, inside).overlaps(box);
      }
      if (touches) batches.push_back(batch);
    }
    if (!batches.empty()) renderer.drawToWindow(port, drawn.area, batches, drawn.vertices, box);
  }
}

}  // namespace brevik
