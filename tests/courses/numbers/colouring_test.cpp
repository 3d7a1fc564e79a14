/*
 * Plays the colouring level by tapping cells while the die decides which face may be painted, and
 * checks the paint, the reports and the order of the pictures. Most steps ask the sheet for an
 * open cell, tap it, and go on until none is left or the picture counter has moved.
 */
#include "courses/numbers/colouring.hpp"

#include "support/play.hpp"

namespace brevik {
namespace {

obj_control_numbers_repeat5& opened(Play& play) {
  play.level(Course::Numbers, "repnumbers5");
  return play.await<obj_control_numbers_repeat5>();
}

TEST(Colouring, OnlyCellsOfTheDiesFaceTakePaint) {
  Play play;
  const auto& sheet = opened(play);
  play.await<obj_tapHand>();
  for (const int face : {0, 2}) play.tap(*first<obj_dot_rep5>([face](auto& cell) { return cell.face == face; }));
  EXPECT_FALSE(any<obj_dot_rep5>([](const auto& cell) { return cell.busy; }));
  // The second tap falls on a cell already painted and must change nothing: the reports below
  // still hold one first and one last cell.
  while (const auto* cell = sheet.openCell()) {
    play.tap(*cell);
    play.tap(*cell);
    EXPECT_EQ(cell->tint, (Color{252, 27, 23}));
  }
  EXPECT_THAT(play.analytics("dig+coloring", "<"), ElementsAre("<fish>_<1>_first,0", "<fish>_<1>_last,0"));
  EXPECT_THAT(play.analytics("dig+coloring", "first_image"), ElementsAre("first_image_hint_num,1"));
  play.until([&] { return sheet.marks; });
  EXPECT_EQ(first<obj_fox_cube_rep5>()->skin(), "4");
}

TEST(Colouring, ThePicturesComeRoundAgainWithOneNextButtonFromTheSecondOn) {
  Play play;
  opened(play);
  // The counter runs modulo five: the fifth picture brings it to 0, and the sixth and seventh wait
  // for 1 and 2 again.
  for (int done = 1; done <= 7; ++done) {
    // Faster than the fox: cells are painted as soon as the die has turned, before their marks show.
    while (first<obj_precontrol_rep5>()->cnt != done % 5) {
      const auto* cell = first<obj_control_numbers_repeat5>()->openCell();
      cell ? play.tap(*cell) : play.step();
    }
    EXPECT_EQ(count<obj_nextbtn_rep5>(), done >= 2 ? 1 : 0);
  }
  EXPECT_THAT(play.analytics("dig+coloring", "first_image"), SizeIs(1));
  // Each colour reports a first and a last cell, so five colours make ten.
  EXPECT_THAT(play.analytics("dig+coloring", "<ship>"), SizeIs(10)) << "the turtle's five colours";
  play.tap(*first<obj_nextbtn_rep5>());
  EXPECT_EQ(shared().cur_game, 12);
}

TEST(Colouring, WithVoicesOffTheFoxStopsTalking) {
  Play play{{.run = 2, .voices = false}};
  opened(play);
  play.step(seconds(2));
  EXPECT_TRUE(first<obj_fox_cube_rep5>()->playing("idle_cube"));
}

}  // namespace
}  // namespace brevik
