#include "engine/gfx/surface.hpp"

#include "engine/gfx/graphics.hpp"

namespace brevik {
namespace {

constexpr float kLargestSide = 8192;

int pixelCount(float units, float density) { return int(std::clamp(std::round(units * density), 1.f, kLargestSide)); }

std::shared_ptr<const Art> adopt(const Surface& surface, bool opaque) {
  auto art = std::make_shared<Art>();
  art->pages.push_back({surface.texture()});
  art->size = surface.size();
  art->stored = Rect::at({}, art->size);
  art->opaque = opaque;
  return art;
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
  return Picture(adopt(copy, false));
}

Picture screenshot() {
  Graphics& shown = graphics();
  Canvas& canvas = shown.canvas;
  // Leaving a level takes the same frame twice, for the next room's backdrop and for the crossfade: one copy does.
  Graphics::Shot& last = shown.lastShot;
  const auto drawingsNow = [&] { return shown.frame.texture() ? shown.frame.texture()->drawings : 0; };
  if (auto art = last.art.lock(); art && last.framesBegun == shown.framesBegun && last.generation == shown.generation &&
                                  last.surface.lock() == shown.frame.texture() && last.drawings == drawingsNow()) {
    return Picture(std::move(art));
  }
  std::optional<Surface> copy;
  if (const auto port = shown.lastFrameOnlyInWindow()) {
    // A frame drawn straight into the window is drawn again into the copy itself, rather than into the frame surface
    // and copied from there: the same pixels, opaque, for one drawing fewer.
    copy.emplace(*port, 1);
    shown.drawLastFrameInto(*copy);
    {
      const auto inside = canvas.into(*copy);
      const auto plain = canvas.use(Effect{});
      const auto replacing = canvas.use(kBlendCopy);
      const auto alphaOnly = canvas.use(Writes::AlphaOnly);
      canvas.fill(kWhite, 1);
    }
    // Drawn now, as a copy from the frame surface was: left to the driver, the drawing would hold the last room's
    // pictures while the next room's load.
    shown.renderer.finish();
  } else {
    const Surface& frame = shown.frameSurface();
    if (!frame) return {};
    copy.emplace(frame.size(), 1);
    const auto inside = canvas.into(*copy);
    canvas.clear(kWhite, 1);
    const auto colorOnly = canvas.use(Writes::ColorOnly);
    const auto replacing = canvas.use(kBlendCopy);
    canvas.draw(frame, {});
  }
  std::shared_ptr<const Art> art = adopt(*copy, true);
  last = {shown.framesBegun, shown.generation, shown.frame.texture(), drawingsNow(), art};
  return Picture(std::move(art));
}

}  // namespace brevik
