// The renderer on OpenGL ES 2. Its context must be current, and must outlive every texture.
#pragma once

#include <functional>

#include "engine/gfx/renderer.hpp"

namespace brevik {

/// Where a picture of `port` pixels lies in a window: as large as fits, centred.
Rect letterbox(Vec2 port, Vec2 window);

class GlRenderer : public Renderer {
 public:
  /// `backBufferAge` tells how many frames ago the window's back buffer was drawn, 0 if unknown.
  GlRenderer(std::function<Vec2()> windowSize, std::function<int()> backBufferAge);
  ~GlRenderer() override;

  bool drawsPixels() const override { return true; }
  std::unique_ptr<Texture> makeTexture(int width, int height, const uint8_t* rgba, bool smallerCopies) override;
  void makeSmallerCopies(Texture& texture) override;
  void putRows(Texture& texture, int top, int rows, const uint8_t* rgba) override;
  void draw(Texture& target, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices) override;
  void drawToWindow(Vec2 port, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices,
                    std::optional<Rect> only) override;
  int windowAge() const override;
  void letGoOfDeleted() override;

  Image readWindow() const;
  /// Waits until everything asked for has been drawn.
  void finish() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace brevik
