/*
 * Pulls samples out of a mixer by hand and judges it by the loudest one, then checks that a full
 * mixer gives up its lowest priority.
 */
#include "support/stage.hpp"

namespace brevik {
namespace {

float peakOfNext(Mixer& mixer, int samples) {
  std::vector<float> out(size_t(samples) * 2);
  mixer.mix(out);
  return std::abs(std::ranges::max(out, {}, [](float sample) { return std::abs(sample); }));
}

TEST(Mixer, ALoopSoundsOnWithoutClippingUntilPausedOrFaded) {
  Stage stage;
  Mixer own;
  const Stream click = Stream::open("builtin/snd_click.ogg").value();
  const SoundId once = own.play(click, "once");
  const SoundId loop = own.play(click, "loop", {.loop = true, .gain = 50});
  EXPECT_LE(peakOfNext(own, 2 * Mixer::kRate), 1);
  EXPECT_FALSE(own.isPlaying(once));
  EXPECT_GT(peakOfNext(own, Mixer::kRate), 0.5);

  own.pauseAll();
  const double position = own.position(loop);
  // Mixing goes on while paused, yet it yields silence and leaves the loop's position where it
  // was.
  EXPECT_EQ(peakOfNext(own, 1000), 0);
  EXPECT_EQ(own.position(loop), position);
  own.pauseAll(false);
  own.fade(loop, 0, 500);
  // One sample more than half a second carries the 500 ms fade past its end, so the whole second
  // after it must be silent.
  EXPECT_GT(peakOfNext(own, Mixer::kRate / 2 + 1), 0);
  EXPECT_EQ(peakOfNext(own, Mixer::kRate), 0);
}

TEST(Mixer, WhenFullTheLowestPriorityGivesWay) {
  Stage stage;
  Mixer own;
  const Stream click = Stream::open("builtin/snd_click.ogg").value();
  own.play(click, "low", {.priority = 1});
  while (own.playing() < Mixer::kChannels) own.play(click, "usual");
  EXPECT_FALSE(own.play(click, "lower", {.priority = 0}));
  EXPECT_TRUE(own.play(click, "usual"));
  EXPECT_FALSE(own.isPlaying("low"));
}

}  // namespace
}  // namespace brevik
