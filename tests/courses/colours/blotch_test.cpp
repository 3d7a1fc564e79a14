/*
 * Plays the level that introduces green, where tapping a blotch names its colour, and checks its
 * hand, voices, hints and next button. The tests start from a helper that waits until the opening
 * instruction is over, so what they tap and time begins in silence.
 */
#include "courses/colours/blotch.hpp"

#include "course/profiles.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

// Green: its room needs no pictures but the blotch's own.
obj_col_blotch& instructed(Play& play) {
  play.level(Course::Colours, "col_11");
  auto& blotch = play.await<obj_col_blotch>();
  play.awaitSilence();
  return blotch;
}

TEST(Blotch, TheFirstRunShowsTheHandAtOnceAndLaterRunsWait) {
  for (const int run : {1, 2}) {
    Play play{{.run = run}};
    instructed(play);
    EXPECT_THAT(play.voices(), ElementsAre("colors/col_green_tap"));
    EXPECT_EQ(any<obj_col_rpt1_hand>(), run == 1);
    // On a first run this waits out the opening hand; on a later run it passes at once. Either way
    // the next hand is awaited after it.
    play.until([] { return !any<obj_col_rpt1_hand>(); });
    play.await<obj_col_rpt1_hand>();
    play.step(seconds(3));
    EXPECT_FALSE(goalReached()) << "the hand never taps for the child";
  }
}

TEST(Blotch, EveryTapNamesTheColourButOnlyTheFirstIsPraised) {
  Play play;
  auto& blotch = instructed(play);
  play.events.clear();
  for (int taps = 0; taps < 3; ++taps) {
    play.tap(blotch);
    // The second tap falls while the blotch is busy, so six taps in all make three events.
    play.tap(blotch);
    play.until([&] { return !blotch.busy; });
    play.awaitSilence();
  }
  EXPECT_THAT(play.analytics("introduce_color+green"), SizeIs(3));
  EXPECT_THAT(play.voices(), ElementsAre("colors/col_green", testing::_, "colors/col_green", "colors/col_green"));
  EXPECT_EQ(count<obj_col_btnNext>(), 1);
}

TEST(Blotch, APressCutsAHintAndPutsOffTheNext) {
  Play play{{.run = 2}};
  instructed(play);
  play.await<obj_fsnd>();
  play.step(5);
  play.tap({500, 30});
  // The press sets the timer back to about 12 seconds, so no new hint can fall due in the 5
  // seconds that follow.
  EXPECT_NEAR(first<obj_game_control>()->hintTimer.left(), seconds(12), 2);
  play.step(seconds(5));
  EXPECT_FALSE(shared().help) << "no hand follows a hint that was cut";
}

TEST(Blotch, TheNextButtonLeadsOnAndProgressOutlivesARestart) {
  Play play;
  instructed(play);
  play.playUntil([] { return currentRoom() == Room::rm_col_cons1; });
  EXPECT_THAT(play.analytics("clrs+<green>", "tap_next"), ElementsAre("tap_next,0"));
  EXPECT_THAT(play.analytics("clrs+<green>", "loop"), IsEmpty());
  play.relaunch();
  EXPECT_EQ(profile().integer("colors_p"), 16);
}

}  // namespace
}  // namespace brevik
