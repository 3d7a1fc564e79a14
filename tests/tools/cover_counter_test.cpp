#include "drive/cover_counter.hpp"

#include <gmock/gmock.h>

namespace brevik {
namespace {

constexpr Rect kWindow{0, 0, 16, 16};

std::vector<uint8_t> pixels(int side, const std::function<uint8_t(int x)>& alphaAt) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) rgba.insert(rgba.end(), {alphaAt(x), 0, 0, alphaAt(x)});
  }
  return rgba;
}

void addQuad(std::vector<Vertex>& out, Rect box, float alpha) {
  const auto corner = [&](float x, float y) {
    return Vertex::of({x, y}, kWhite, alpha, {(x - box.left) / box.width(), (y - box.top) / box.height()});
  };
  out.insert(out.end(), {corner(box.left, box.top), corner(box.left, box.bottom), corner(box.right, box.top),
                         corner(box.right, box.top), corner(box.left, box.bottom), corner(box.right, box.bottom)});
}

TEST(CoverCounter, CountsWhatALaterOpaquePieceHides) {
  struct Case {
    const char* what;
    bool leftHalfClear;
    float alpha;
    Blend blend;
    uint64_t hidden, hiddenBlocks;
  };
  // The piece covers pixels 4 to 12 each way with 16 texels: two a pixel. Smoothing, and one texel more, reach
  // a texel and a half each side of a pixel's centre.
  for (const Case& c : {
           Case{"opaque", false, 1, kBlendNormal, 64, 64},
           Case{"half seen through", false, 0.5f, kBlendNormal, 0, 0},
           Case{"added to what is beneath", false, 1, kBlendAdd, 0, 0},
           // Of the blocks whose right three columns are hidden, one triangle of the backdrop fills only those in one.
           Case{"its left half clear", true, 1, kBlendNormal, 24, 6},
       }) {
    Renderer nothing;
    CoverCounter counter(nothing, kWindow.size(), [] { return 1; });
    const auto backdrop = std::shared_ptr<Texture>(
        counter.makeTexture(16, 16, pixels(16, [](int) { return uint8_t(255); }).data(), false));
    const auto piece = std::shared_ptr<Texture>(counter.makeTexture(
        16, 16, pixels(16, [&](int x) { return uint8_t(c.leftHalfClear && x < 8 ? 0 : 255); }).data(), false));
    std::vector<Vertex> vertices;
    addQuad(vertices, kWindow, 1);
    addQuad(vertices, {4, 4, 12, 12}, c.alpha);
    const std::array batches{Batch{backdrop, {}, kBlendCopy, Writes::All, 0, 6, false},
                             Batch{piece, {}, c.blend, Writes::All, 6, 6, false}};
    counter.drawToWindow(kWindow.size(), kWindow, batches, vertices, kWindow);

    const CoverCounter::Totals under = counter.totalsOf(*backdrop);
    EXPECT_EQ(under.filled, 256u) << c.what;
    EXPECT_EQ(under.hidden, c.hidden) << c.what;
    EXPECT_EQ(under.hiddenBlocks, c.hiddenBlocks) << c.what;
    EXPECT_EQ(counter.totalsOf(*piece).filled, 64u) << c.what;
  }
}

}  // namespace
}  // namespace brevik
