#include "engine/gfx/graphics.hpp"

#include <fmt/core.h>

#include <utility>

#include "engine/world/world.hpp"

namespace brevik {

std::shared_ptr<Texture> Graphics::makeTexture(int width, int height, const uint8_t* rgba) {
  const size_t bytes = size_t(width) * height * 4;
  ++used->textures;
  used->bytes += bytes;
  return {renderer.makeTexture(width, height, rgba).release(), [count = used, bytes](Texture* texture) {
            --count->textures;
            count->bytes -= bytes;
            std::default_delete<Texture>()(texture);
          }};
}

float Graphics::density() const { return view().empty() ? 1 : port.x / view().width(); }

Canvas::Scope Graphics::beginFrame(Rect view) {
  if (!frame || frame.size() != port) frame = Surface(port, 1);
  lastFramesTexts = std::exchange(texts, {});
  return canvas.retarget({.target = frame.texture(), .area = view});
}

Canvas::Scope Graphics::beginWindow(Rect view) { return canvas.retarget({.windowPort = port, .area = view}); }

Picture Graphics::cachedText(std::string_view text, const TextStyle& style) {
  const std::string key =
      fmt::format("{} {} {} {} {}", style.size, style.anchor.x, style.anchor.y, style.wrapWidth, text);
  Picture& picture = texts[key];
  if (!picture) {
    const auto kept = lastFramesTexts.find(key);
    picture = kept != lastFramesTexts.end() ? kept->second : renderText(text, style);
  }
  return picture;
}

}  // namespace brevik
