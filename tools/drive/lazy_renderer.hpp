// Draws a frame only when someone looks at it, so that a rendered run is nearly as quick as a blind one.
#pragma once

#include "engine/gfx/renderer.hpp"

namespace brevik {

class LazyRenderer : public Renderer {
 public:
  explicit LazyRenderer(Renderer& device) : real(device) {}

  bool drawsPixels() const override { return true; }
  std::unique_ptr<Texture> makeTexture(int width, int height, const uint8_t* rgba, bool smallerCopies) override {
    return real.makeTexture(width, height, rgba, smallerCopies);
  }
  void makeSmallerCopies(Texture& texture) override { real.makeSmallerCopies(texture); }
  void putRows(Texture& texture, int top, int rows, const uint8_t* rgba) override {
    real.putRows(texture, top, rows, rgba);
  }
  void draw(Texture& target, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices) override;
  void drawToWindow(Vec2 port, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices,
                    std::optional<Rect> only) override;

  void finish() const override { real.finish(); }

  /// Draws what has been put off of the last frame.
  void catchUp();

 private:
  struct Job {
    std::shared_ptr<Texture> target;  ///< none for the window
    Vec2 port;
    Rect area;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    std::optional<Rect> only;
  };

  void putOff(Job job);

  Renderer& real;
  std::vector<Job> jobs;
  int frame = -1;  ///< that the jobs belong to
};

}  // namespace brevik
