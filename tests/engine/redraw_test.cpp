/*
 * Checks which parts of a window are drawn again when one frame follows another. Frames are built
 * by hand and given to WindowFrames, which remembers the frame before, so a first call sets the
 * ground and a second gives the answer. Rectangles go in as room units and come out as window
 * pixels. The last test takes lists of changes instead, and joins them according to how old the
 * back buffer is.
 */
#include "engine/gfx/redraw.hpp"

#include <gmock/gmock.h>

namespace brevik {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr Rect kArea{0, 0, 100, 50};
/// Twice the room's size, from (10, 0) on: bars on the left.
constexpr Rect kInside{10, 0, 210, 100};

/// Frames built by hand, as a canvas would: the clear first, then pictures.
struct Frame {
  // The clear covers the whole area and copies instead of blending; a frame without it cannot be
  // compared in parts.
  Frame() { quad(nullptr, kArea, kBlendCopy); }

  Frame& quad(std::shared_ptr<Texture> texture, Rect box, Blend blend = kBlendNormal, float alpha = 1) {
    // The batch takes its first vertex from the count so far, so it must be added before its
    // corners: the clear starts at 0, the first picture at 6, the next at 12.
    drawn.back().batches.push_back(
        Batch{std::move(texture), {}, blend, Writes::All, int(drawn.back().vertices.size()), 6, false});
    const auto corner = [&](float x, float y) { return Vertex::of({x, y}, kWhite, alpha, {x / 100, y / 50}); };
    drawn.back().vertices.insert(
        drawn.back().vertices.end(),
        {corner(box.left, box.top), corner(box.left, box.bottom), corner(box.right, box.top),
         corner(box.right, box.top), corner(box.left, box.bottom), corner(box.right, box.bottom)});
    return *this;
  }

  std::vector<Canvas::Drawn> drawn{{kArea, {}, {}}};
};

/// The window's pixels of a box of the room, with the pixel more on each side that rounding may touch.
Rect pixels(Rect room) { return Rect{room.left * 2 + 9, room.top * 2 - 1, room.right * 2 + 11, room.bottom * 2 + 1}; }

TEST(Redraw, OnlyWhatChangedIsDrawnAgain) {
  const auto picture = std::make_shared<Texture>(8, 8);
  const auto other = std::make_shared<Texture>(8, 8);
  const Rect still{5, 5, 15, 15}, moving{50, 10, 60, 20}, moved{52, 10, 62, 20};
  // Each comparison gets its own WindowFrames, and the answer for the first frame, a whole redraw,
  // is dropped.
  const auto changes = [&](const Frame& before, const Frame& now) {
    WindowFrames frames;
    frames.changes(before.drawn, kInside);
    return frames.changes(now.drawn, kInside);
  };
  const Frame start = Frame().quad(picture, still).quad(picture, moving);

  EXPECT_THAT(changes(start, start), IsEmpty()) << "a frame like the last draws nothing";
  // In pixels the boxes are {109, 19, 131, 41} and {113, 19, 135, 41}; they overlap, so one box is
  // expected, {109, 19, 135, 41}.
  EXPECT_THAT(changes(start, Frame().quad(picture, still).quad(picture, moved)),
              ElementsAre(pixels(moving).joined(pixels(moved))))
      << "a picture that moved: where it was and where it is";
  EXPECT_THAT(changes(start, Frame().quad(picture, still).quad(other, moving)), ElementsAre(pixels(moving)))
      << "another picture in the same place";
  EXPECT_THAT(changes(start, Frame().quad(picture, still).quad(picture, moving, kBlendNormal, 0.5f)),
              ElementsAre(pixels(moving)))
      << "the same picture fading";
  EXPECT_THAT(changes(start, Frame().quad(picture, still)), ElementsAre(pixels(moving))) << "a picture that went";
  EXPECT_THAT(changes(Frame().quad(picture, still), start), ElementsAre(pixels(moving))) << "one that came";
  const Rect over{10, 10, 20, 20};
  EXPECT_THAT(changes(Frame().quad(picture, still).quad(other, over), Frame().quad(other, over).quad(picture, still)),
              ElementsAre(pixels(still)))
      << "two that overlap, changing places in depth: one of them, overlap and all";

  WindowFrames frames;
  frames.changes(start.drawn, kInside);
  // Vertices and texture pointer stay the same here, so the count of drawings alone has to give
  // the change away.
  ++picture->drawings;
  EXPECT_THAT(frames.changes(start.drawn, kInside), UnorderedElementsAre(pixels(still), pixels(moving)))
      << "a picture drawn into since: wherever it shows";
}

TEST(Redraw, AWholeFrameWhenNothingToCompare) {
  const auto picture = std::make_shared<Texture>(8, 8);
  const Frame frame = Frame().quad(picture, {5, 5, 15, 15});
  WindowFrames frames;
  EXPECT_THAT(frames.changes(frame.drawn, kInside), ElementsAre(kInside)) << "the first frame";
  // Both rectangles are 200 by 100 and differ in where they start, so a shift alone is enough for
  // a whole frame.
  EXPECT_THAT(frames.changes(frame.drawn, Rect{0, 0, 200, 100}), ElementsAre(Rect{0, 0, 200, 100}))
      << "a window of another size";
  frames.forget();
  EXPECT_THAT(frames.changes(frame.drawn, Rect{0, 0, 200, 100}), ElementsAre(Rect{0, 0, 200, 100}))
      << "after a lost surface or a new room";

  // Without a clear first, what the window held would show through.
  Frame unclear;
  unclear.drawn.front().batches.front().blend = kBlendNormal;
  // The second frame is identical, and would need no drawing if its first batch still copied.
  frames.changes(unclear.drawn, kInside);
  EXPECT_THAT(frames.changes(unclear.drawn, kInside), ElementsAre(kInside));
}

TEST(Redraw, AnOlderBackBufferDrawsWhatChangedSinceIt) {
  WindowFrames frames;
  const Rect a{0, 0, 10, 10}, b{100, 50, 110, 60};
  EXPECT_EQ(frames.toDraw({kInside}, kInside, 1), std::nullopt) << "a whole frame, bars and all";
  EXPECT_THAT(frames.toDraw({a}, kInside, 1).value(), ElementsAre(a));
  // Age 1 means the buffer holds the last frame and lacks just the new changes; at age 2 it also
  // lacks those of the call before, hence a as well as b.
  EXPECT_THAT(frames.toDraw({b}, kInside, 2).value(), UnorderedElementsAre(a, b)) << "the buffer before the last";
  EXPECT_EQ(frames.toDraw({a}, kInside, 0), std::nullopt) << "an unknown buffer";
  EXPECT_EQ(frames.toDraw({a}, kInside, 9), std::nullopt) << "older than what is remembered";
}

}  // namespace
}  // namespace brevik
