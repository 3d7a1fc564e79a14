/*
 * Drives a small stage frame by frame to check dragging, the hand that shows a drag, and the fox
 * that speaks. Two draggable types keep a list of the places where they were let go, so the
 * outcome is read from the list. Presses, moves and lifts on the stage are followed by a step
 * before their effect is checked.
 */
#include "course/kit.hpp"

#include "support/stage.hpp"

namespace brevik {
namespace {

struct Parcel : obj_drag {
  Parcel() { maskBox = Rect::around({}, {100, 100}); }
  void released() override {
    // The base release runs first, so the place recorded is the one at which it leaves the thing.
    // This counts calls of released, while Piece below counts drops.
    obj_drag::released();
    drops.push_back(pos);
  }
  std::vector<Vec2> drops;
};

/// Turns a press down while it is `locked`, as a placed piece does.
struct Piece : obj_drag {
  Piece() { maskBox = Rect::around({}, {100, 100}); }
  void pressed() override {
    if (!locked) obj_drag::pressed();
  }
  void dropped() override { drops.push_back(pos); }
  bool locked = false;
  std::vector<Vec2> drops;
};

TEST(Drag, FollowsAtItsGrabAndOnlyADragUnderWayIsDropped) {
  Stage stage;
  auto& piece = spawn<Piece>({300, 300});
  // The finger lands 30 right of the piece and 20 above it. That offset holds, so a finger at
  // (530, 180) puts the piece at (500, 200).
  stage.down(1, {330, 280});
  stage.step();
  stage.move(1, {530, 180});
  stage.step();
  EXPECT_EQ(piece.pos, Vec2(500, 200)) << "it keeps the offset at which it was grabbed";
  stage.up(1);
  stage.step(3);
  EXPECT_THAT(piece.drops, ElementsAre(Vec2(500, 200)));
  piece.released();
  EXPECT_EQ(piece.drops.size(), 1u) << "a second release drops nothing";

  piece.locked = true;
  stage.down(2, {500, 200});
  stage.step();
  stage.up(2);
  stage.step();
  EXPECT_EQ(piece.drops.size(), 1u) << "a press that was turned down ends in no drop";
}

TEST(DragHand, ShowsAMoveWithoutMakingItOrMakesIt) {
  Stage stage;
  auto& parcel = spawn<Parcel>({100, 400});
  showDragHand(parcel, {700, 400}, false);
  // The thing is hidden while the hand carries it, so this proves that the show got under way
  // before its end is awaited.
  stage.until([&] { return !parcel.visible; });
  stage.until([] { return !any<obj_col_rpt4_hand>(); });
  EXPECT_TRUE(parcel.visible && parcel.pos == parcel.start && parcel.drops.empty());

  showDragHand(parcel, {700, 400}, true);
  stage.until([] { return !any<obj_col_rpt4_hand>(); });
  EXPECT_THAT(parcel.drops, ElementsAre(Vec2(700, 400)));
}

TEST(DragHand, GivesItsItemToAFingerAndNeverLeavesItHidden) {
  Stage stage;
  auto& parcel = spawn<Parcel>({100, 400});
  auto hand = showDragHand(parcel, {700, 400}, false);
  stage.until([&] { return hand->pos.x > 300; });
  stage.down(2, touchPoint(*hand).value());
  stage.step();
  EXPECT_FALSE(hand || showDragHand(parcel, {}, true)) << "none comes while the child drags";
  stage.move(2, {500, 100});
  stage.step();
  stage.up(2);
  stage.step();
  EXPECT_THAT(parcel.drops, ElementsAre(Vec2(500, 100)));

  hand = showDragHand(parcel, {700, 400}, false);
  stage.until([&] { return !parcel.visible; });
  // The hand is destroyed while the thing is hidden, so it has to show the thing again as it goes.
  hand.destroy();
  EXPECT_TRUE(parcel.visible);
}

TEST(DragHand, GoesWhenTheChildTakesTheItemBeforeItIsCarried) {
  Stage stage;
  auto& parcel = spawn<Parcel>({100, 400});
  auto hand = showDragHand(parcel, {700, 400}, true);
  // The press is 40 left of the parcel and 30 above it, so the move to (460, 170) drops it at
  // (500, 200).
  stage.down(1, {60, 370});
  stage.step(2);
  EXPECT_FALSE(hand) << "no hand taps on where the thing was";
  stage.move(1, {460, 170});
  stage.step();
  stage.up(1);
  stage.step(20);
  EXPECT_THAT(parcel.drops, ElementsAre(Vec2(500, 200))) << "the child's drop, not the hand's";
}

TEST(Fox, ANewSpeechReplacesTheOldAndReturnsToTheBoard) {
  Stage stage;
  auto& fox = spawn<LevelFox>(kFoxPlace);
  fox.play("board_1_2");
  // Both callbacks append, so the text would also show the first one being run, or one of them
  // running twice.
  std::string ended;
  foxSpeak({"colors/col_red_tap"}, {&fox, [&] { ended += "first"; }});
  stage.until([&] { return fox.playing("speak_2_2"); });
  fox.col_fox_help = true;
  stage.tap({900, 50});
  foxSpeak({"colors/col_blue"}, {&fox, [&] { ended += "second"; }});
  stage.awaitSilence();
  EXPECT_EQ(ended, "second") << "the cut hint does not swallow it";
  EXPECT_THAT(stage.voices(), Contains("colors/col_blue"));
  EXPECT_TRUE(fox.playing("board_1_2"));
}

TEST(Fox, StopsTalkingWhenItsQueueIsTakenAway) {
  Stage stage;
  auto& fox = spawn<LevelFox>(kFoxPlace);
  foxSpeak({"colors/col_red_tap"});
  stage.await<VoiceQueue>().destroy();
  stage.step(15);
  EXPECT_TRUE(fox.resting());
}

}  // namespace
}  // namespace brevik
