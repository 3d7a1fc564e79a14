// The drawing side of one run: the device, the frame surface and what is loaded.
#pragma once

#include <map>

#include "engine/gfx/canvas.hpp"

namespace brevik {

class Graphics {
 public:
  struct Usage {
    int textures = 0;
    size_t bytes = 0;
    bool operator==(const Usage&) const = default;
  };

  Graphics(Renderer& device, TextShaper& textShaper) : renderer(device), shaper(textShaper), canvas(device) {}

  std::shared_ptr<Texture> makeTexture(int width, int height, const uint8_t* rgba);
  Usage usage() const { return *used; }

  /// Pixels per room unit in the frame surface.
  float density() const;
  /// As the platform may at any time.
  void discardSurfaces() { ++generation; }
  /// Starts drawing a frame of `view` into the frame surface, which takes the port's size.
  Canvas::Scope beginFrame(Rect view);
  /// Starts drawing into the window.
  Canvas::Scope beginWindow(Rect view);
  /// Text that is drawn every frame is rendered once.
  Picture cachedText(std::string_view text, const TextStyle& style);

  Renderer& renderer;
  TextShaper& shaper;
  Canvas canvas;
  Vec2 port{1024, 576};    ///< the view's size on the display, in pixels
  Surface frame;           ///< one of its units is one pixel
  bool showsFrame = true;  ///< off while an object draws the frame surface into the window itself
  int generation = 1;      ///< surfaces of an older one are gone
  std::map<std::pair<std::string, int>, std::weak_ptr<const Art>> loadedArt;

 private:
  std::shared_ptr<Usage> used = std::make_shared<Usage>();
  std::map<std::string, Picture> texts;
  std::map<std::string, Picture> lastFramesTexts;
};

Graphics& graphics();

}  // namespace brevik
