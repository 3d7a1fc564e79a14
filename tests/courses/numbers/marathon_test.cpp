/*
 * Runs the race by tapping right and wrong numbers and checks the order of questions, the hint
 * reports, where the runners end up and that the wolf stays off the home button. A helper picks
 * the number to tap for the question now on the screen, so the tests can answer one question after
 * another without timing them.
 */
#include "courses/numbers/marathon.hpp"

#include "support/play.hpp"
#include "ui/buttons.hpp"

namespace brevik {
namespace {

// Waits until numbers are on the screen, so it can be called straight after an answer, then takes
// the first whose match with the asked number equals `right`.
obj_numbers_rep6& choice(Play& play, bool right) {
  play.await<obj_numbers_rep6>();
  return *first<obj_numbers_rep6>([&](const auto& each) { return (each.numb == first<obj_mouse>()->cifra) == right; });
}

TEST(Marathon, SixAnswersWinTheRaceAndHintsAreCountedPerQuestion) {
  Play play;
  play.level(Course::Numbers, "repnumbers6");
  play.await<obj_numbers_rep6>();
  EXPECT_NEAR(play.until([] { return any<obj_tapHand>(); }), 520, 1);
  EXPECT_EQ(first<obj_tapHand>()->pos.x, choice(play, true).pos.x);
  std::vector<int> asked;
  for (int question = 0; question < 6; ++question) {
    asked.push_back(choice(play, true).numb);
    play.tap(choice(play, true));
  }
  EXPECT_THAT(asked, ElementsAre(6, 1, 3, 5, 4, 2));
  const auto sent = play.analytics("dig+marathon", "tap_digit");
  ASSERT_THAT(sent, SizeIs(6));
  // The number in brackets is the place of the question, not the digit: the first one asks for 6,
  // the last for 2. After the comma stands the hint count, 1 for the question that waited for the
  // hand and 0 for the one answered at once.
  EXPECT_EQ(sent.front(), "tap_digit_item_<1>,1");
  EXPECT_EQ(sent.back(), "tap_digit_item_<6>,0");
  play.events.clear();
  play.until([] { return world().leaving() || currentRoom() != Room::rm_numbers_repeat6; });
  EXPECT_EQ(shared().cur_game, 10);
  EXPECT_THAT(play.sounds(), Contains("marathon_finish").Times(1));
  EXPECT_THAT(play.voices(), Not(Contains("numbers/counting_minigame_6_2")));
}

TEST(Marathon, TheWolfCatchesUpButNeverPasses) {
  Play play;
  play.level(Course::Numbers, "repnumbers6");
  play.tap(choice(play, true));
  for (int taps = 0; taps < 30; ++taps) play.tap(choice(play, false));
  play.step(60);
  EXPECT_NEAR(first<obj_fox>()->pos.x, 552, 0.01);
  EXPECT_NEAR(first<obj_wolf>()->pos.x, 552, 0.01);
  // One right answer of six leaves five, and the thirty wrong ones do not change that.
  EXPECT_EQ(first<obj_fox>()->counttowin, 5);
}

// A child reaching for the wolf must not hit the home button, at the start nor when the runners drop back.
TEST(Marathon, TheWolfKeepsClearOfTheHomeButton) {
  Play play;
  play.level(Course::Numbers, "repnumbers6");
  const Ref<obj_btnHome> home = play.await<obj_btnHome>();
  const Ref<obj_wolf> wolf = play.await<obj_wolf>();
  bool covered = false;
  // Returns false so that it never ends a wait; it stands first in each condition to look at every
  // frame.
  const auto watch = [&] {
    covered = covered || (home && wolf && wolf->overlaps(*home));
    return false;
  };
  for (int question = 0; question < 6; ++question) {
    // The helper would wait for the numbers itself, but without watching the wolf meanwhile.
    play.until([&] { return watch() || any<obj_numbers_rep6>(); });
    play.tap(choice(play, true));
  }
  play.until([&] { return watch() || world().leaving() || currentRoom() != Room::rm_numbers_repeat6; });
  EXPECT_FALSE(covered);
}

}  // namespace
}  // namespace brevik
