/*
 * Runs the variants of the colour learning scene and checks what the child's input does in each:
 * tapping a balloon, rubbing a card free, and fitting a puzzle piece. VariantPlay selects the
 * variant before the room opens, and each test then works on the live objects until the room is
 * left. Objects that may vanish during a test are held by Ref, which can be asked whether its
 * object still exists.
 */
#include "courses/colours/learn_variants.hpp"

#include "support/play.hpp"

namespace brevik {
namespace {

// The settings go to the base constructor because they must be in place before the level opens.
// The config entry selects the variants and the remote one says which. One frame is run so that
// tests find the scene set up.
struct VariantPlay : Play {
  explicit VariantPlay(int variant)
      : Play({.run = 2,
              .remote = Record().set("Change_col_learn", variant),
              .config = Record().set("colours_learn", "variants")}) {
    level(Course::Colours, "col_11");
    step();
  }
  void awaitEnd() {
    until([] { return currentRoom() != Room::rm_col_learn; });
  }
};

TEST(LearnVariants, TheBalloonTakesOneTapAtEachOfItsTwoMoments) {
  VariantPlay play(0);
  while (currentRoom() == Room::rm_col_learn) play.tap({512, 256});
  // The loop above taps continually, so single reports show that extra taps are ignored.
  EXPECT_THAT(play.analytics("clrs+<green>", "type_chosen"), ElementsAre("type_chosen+baloon,0"));
  EXPECT_THAT(play.analytics("clrs+<green>", "pull_rope"), SizeIs(1));
  EXPECT_THAT(play.analytics("clrs+<green>", "tap_baloon"), SizeIs(1));
  EXPECT_THAT(play.voices(), Contains("colors/col_green_tap"));
  EXPECT_EQ(currentRoom(), Room::rm_col_cons1);
}

// Variant 7 must lead to the same room as variant 0.
TEST(LearnVariants, AnUnknownVariantPlaysTheBalloon) {
  VariantPlay play(7);
  play.playUntil([] { return currentRoom() == Room::rm_col_cons1; });
}

TEST(LearnVariants, OnlyTheChildsStrokesOnTheCardCount) {
  VariantPlay play(1);
  const auto& cover = play.await<obj_learn_drawing>();
  // The demonstration hand has to come and go first, so that its strokes are known not to count
  // either.
  play.await<obj_dragHand>();
  play.until([] { return !any<obj_dragHand>(); });
  play.drag({130, 200}, {250, 300});
  EXPECT_EQ(cover.count, 0);
  // The stroke off the card uncovers nothing, yet more than 20 seconds must still remain before
  // the next hint.
  EXPECT_GT(first<obj_game_control>()->hintTimer.left(), seconds(20));
  play.playUntil([&] { return cover.finish; });
  // 124 * 3.25 = 403 is the first product above 400; 123 gives 399.75.
  EXPECT_EQ(cover.count, 124) << "just over 400 cells / 3.25";
  play.step();
  EXPECT_TRUE(first<obj_learn_kard>()->playing("action")) << "the uncovered card hops for joy";
  play.awaitEnd();
}

TEST(LearnVariants, OnlyTheRightPieceNearItsGapCompletesTheCard) {
  VariantPlay play(2);
  const Ref<obj_learn_col_obj> right = first<obj_learn_col_obj>([](auto& piece) { return piece.point.has_value(); });
  const Ref<obj_learn_col_obj> decoy = first<obj_learn_col_obj>([](auto& piece) { return !piece.point; });
  const Vec2 gap{540, 284};
  // The decoy fails even exactly on the gap, and the right piece fails at 101 away. The later drop
  // at 99 succeeds, so the reach ends between the two.
  for (const auto& [piece, to] : {std::pair{decoy, gap}, {right, gap + Vec2{101, 0}}}) {
    play.drag(*piece, to);
    play.step(30);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->pos, piece->start);
  }
  play.await<obj_dragHand>();
  play.drag(*right, gap + Vec2{99, 0});
  play.awaitEnd();
  EXPECT_THAT(play.analytics("clrs+<green>", "drag_puzzle"), ElementsAre("drag_puzzle,1"));
}

TEST(LearnVariants, TheSparePiecesFadeAwayUntouchableOnceTheCardIsWholeAndThenTheirTrayGoes) {
  VariantPlay play(2);
  const Ref<obj_learn_plashka> tray = first<obj_learn_plashka>();
  const Ref<obj_learn_col_obj> right = first<obj_learn_col_obj>([](auto& piece) { return piece.point.has_value(); });
  const Ref<obj_learn_col_obj> decoy = first<obj_learn_col_obj>([](auto& piece) { return !piece.point; });
  play.drag(*right, *right->point);
  // The Ref turns false when the placed piece is removed, which marks the moment the card is
  // whole. The frame counts below run from there: at 3 the decoy is half faded, by 13 no pieces
  // are left, by 33 the tray is gone too.
  play.until([&] { return !right; });
  ASSERT_TRUE(decoy);
  play.step(3);
  ASSERT_TRUE(decoy);
  EXPECT_GT(decoy->alpha, 0);
  EXPECT_LT(decoy->alpha, 1);
  EXPECT_FALSE(decoy->mt_enable);
  EXPECT_EQ(tray->pos, tray->start) << "the tray waits for its pieces";
  play.step(10);
  EXPECT_FALSE(any<obj_learn_col_obj>());
  play.step(20);
  EXPECT_FALSE(tray);
}

}  // namespace
}  // namespace brevik
