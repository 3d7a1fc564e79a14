// Counts, of the pixels that the window's boxes fill, those that a later opaque triangle covers in the same frame.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/gfx/renderer.hpp"

namespace brevik {

/// Passes everything on to the real device, and follows the pixels drawn into a part of the window on the processor.
/// A triangle covers a pixel when it is blended over what lies beneath (or replaces it), its corners are opaque, and
/// every texel that its smoothing may read there, with one more all round, is opaque. Textures drawn into, pictures
/// drawn through a shader of their own and pixels filled more than `kDeepest` times in a frame count as never covering.
class CoverCounter : public Renderer {
 public:
  /// `frameNow` tells which frame is being drawn: the game's, unless given.
  CoverCounter(Renderer& device, Vec2 window, std::function<int()> frameNow = {});

  bool drawsPixels() const override { return real.drawsPixels(); }
  std::unique_ptr<Texture> makeTexture(int width, int height, const uint8_t* rgba, bool smallerCopies) override;
  void makeSmallerCopies(Texture& texture) override { real.makeSmallerCopies(texture); }
  void putRows(Texture& texture, int top, int rows, const uint8_t* rgba) override;
  void draw(Texture& target, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices) override;
  void drawToWindow(Vec2 port, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices,
                    std::optional<Rect> only) override;
  int windowAge() const override { return real.windowAge(); }
  void letGoOfDeleted() override { real.letGoOfDeleted(); }
  void finish() const override { real.finish(); }

  /// Starts the count again.
  void restart();
  /// What was counted since, by the file each texture came from, as lines of text.
  std::string report();

  /// A texture's pixels, still and moving, since the count began.
  struct Totals {
    uint64_t filled = 0, hidden = 0, hiddenBlocks = 0;
  };
  /// Counts the blocks of the frame drawn last, too.
  Totals totalsOf(const Texture& texture);

 private:
  static constexpr int kDeepest = 8;
  /// What one texture's texels say, by serial.
  struct Texels {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;       ///< empty once drawn into: unknown
    std::vector<uint32_t> clearUpTo;  ///< texels short of opaque above and left of each place, made when first needed
    bool known = true;
  };
  /// Per texture and whether the triangle was drawn the same in the frame before (`still`), under the key
  /// `serial * 2 + moving`: the pixels it filled, those covered later in the same frame, those of them in blocks of 4
  /// by 4 window pixels where all that one triangle filled was covered, and those where it covered.
  struct Count {
    uint64_t filled = 0, hidden = 0, hiddenBlocks = 0, covering = 0;
    int width = 0, height = 0;
    std::map<uint64_t, uint64_t> hiddenBy;
  };
  /// One pixel filled by one triangle in this frame.
  struct Fill {
    uint32_t triangle;
    uint32_t pixel;
    uint64_t serial;
    bool hidden;
  };
  struct Under {
    std::array<uint32_t, kDeepest> fills{};  ///< not covered yet, the earliest first
    uint8_t count = 0;
  };

  bool opaqueAround(Texels& texels, float x, float y, int reach);
  void fill(uint64_t serial, bool covers, int x, int y);
  /// Counts the blocks of the frame's fills.
  void endFrame();

  Renderer& real;
  Vec2 window;
  std::function<int()> frameNow;
  std::unordered_map<uint64_t, Texels> textures;
  std::map<uint64_t, Count> counts;
  std::unordered_set<uint64_t> lastTriangles, theseTriangles;  ///< of the frame before and of this one
  std::vector<Under> pending;
  std::vector<Fill> fills;
  uint32_t triangles = 0;
  int frame = -1;
  uint64_t frames = 0, boxes = 0, boxPixels = 0, tooDeep = 0;
};

}  // namespace brevik
