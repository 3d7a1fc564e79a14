#include "engine/gfx/surface.hpp"

#include "engine/gfx/graphics.hpp"

namespace brevik {
namespace {

constexpr float kLargestSide = 8192;

int pixelCount(float units, float density) { return int(std::clamp(std::round(units * density), 1.f, kLargestSide)); }

Picture adopt(const Surface& surface, bool opaque) {
  auto art = std::make_shared<Art>();
  art->pages.push_back({surface.texture()});
  art->size = surface.size();
  art->stored = Rect::at({}, art->size);
  art->opaque = opaque;
  return Picture(std::move(art));
}

}  // namespace

Surface::Surface(Vec2 size, float density)
    : units(size), pixelsPerUnit(density > 0 ? density : graphics().density()), generation(graphics().generation) {
  pixels = graphics().makeTexture(pixelCount(size.x, pixelsPerUnit), pixelCount(size.y, pixelsPerUnit), nullptr);
  const auto inside = graphics().canvas.into(*this);
  graphics().canvas.clear();
}

Surface::operator bool() const { return pixels && generation == graphics().generation; }

Picture Surface::snapshot(Rect part) const {
  if (!*this) return {};
  Canvas& canvas = graphics().canvas;
  const Surface copy(part.size(), pixelsPerUnit);
  const auto inside = canvas.into(copy, part.corner());
  canvas.draw(*this, {});
  return adopt(copy, false);
}

Picture screenshot() {
  const Surface& frame = graphics().frameSurface();
  if (!frame) return {};
  Canvas& canvas = graphics().canvas;
  const Surface copy(frame.size(), 1);
  const auto inside = canvas.into(copy);
  canvas.clear(kWhite, 1);
  const auto colorOnly = canvas.use(Writes::ColorOnly);
  const auto replacing = canvas.use(kBlendCopy);
  canvas.draw(frame, {});
  return adopt(copy, true);
}

}  // namespace brevik
