// The movies, and the three levels that teach each shape.
#include "courses/shapes/count_sides.hpp"
#include "courses/shapes/fill_frame.hpp"
#include "courses/shapes/movies.hpp"
#include "courses/shapes/tap_objects.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

// The levels are loaded one after another into the same Play, so a shape or tint left over from
// the level before would show up as a mismatch. The two "noone" rows differ in tint, which
// therefore cannot follow from the shape alone.
TEST(ShapesCourse, TheLevelIndexChoosesTheShapeAndItsTint) {
  const std::tuple<int, const char*, uint32_t> kLevels[] = {
      {3, "circle", 0xB2CFBA},   {4, "square", 0xCCC4AE}, {10, "noone", 0xC1BFC2}, {13, "rectangle", 0xD3C0A2},
      {18, "rhombus", 0xC8B7BC}, {27, "comb", 0xBBD1AE},  {28, "noone", 0xC7D9E1}};
  Play play;
  for (const auto& [index, shape, tint] : kLevels) {
    play.level(Course::Shapes, index);
    EXPECT_EQ(shared().current_shapes, shape) << index;
    EXPECT_EQ(play.await<obj_background_tiled>().color, Color::hex(tint)) << index;
  }
}

// The room change marks the end of the movie, and by then both lines must have been said in this
// order, with the first shape already chosen.
TEST(ShapesCourse, TheIntroSaysBothLinesAndLeadsToTheCircle) {
  Play play;
  play.level(Course::Shapes, 0);
  play.until([] { return currentRoom() == Room::rm_shapes_learn; });
  EXPECT_THAT(play.voices(), ElementsAre("shapes/shapes_intro_1", "shapes/shapes_intro_2"));
  EXPECT_EQ(shared().current_shapes, "circle");
}

TEST(ShapesCourse, TheOutroIsReportedOnceAndStartsAnotherCourse) {
  Play play;
  play.level(Course::Shapes, 31);
  play.until([] { return shared().cur_learn != Course::Shapes; });
  EXPECT_THAT(play.analytics("shape+final_video", "whole_watch"), ElementsAre("whole_watch,0"));
  play.takeMissing();
}

// Waits for the sound whose name ends in each number word and checks the lit side at that moment,
// so voice and animation are compared while they run and not afterwards.
TEST(CountSides, EachSideIsLitWhileItsNumberIsSaid) {
  Play play{{.run = 2}};
  play.level(Course::Shapes, "shapes8");
  const auto& figure = play.await<shape_cons1>();
  int side = 0;
  for (const std::string word : {"one", "two", "three"}) {
    play.until([&] { return any<obj_fsnd>([&](const obj_fsnd& line) { return line.name.ends_with(word); }); });
    EXPECT_EQ(figure.animation(), fmt::format("shapes_triangle_{}_start", ++side));
  }
  play.await<obj_col_rpt1_hand>();
  EXPECT_THAT(play.voices(),
              ElementsAre("shapes/shapes_triangle_1", "shapes/shapes_one", "shapes/shapes_two", "shapes/shapes_three",
                          "shapes/shapes_triangle_2", "shapes/shapes_triangle_help"));
  play.step(seconds(3));
  // Stops the test here on failure, because the figure tapped next belongs to this room and would
  // be gone with it.
  ASSERT_EQ(currentRoom(), Room::rm_shapes_learn) << "the hand never taps for the child";
  play.tap(figure);
  EXPECT_EQ(currentRoom(), Room::rm_shapes_cons1);
}

// Taps each object twice in two full rounds, then one object in a third. The reports still hold
// three items from the first round, while the loop count is 3, since the round just begun is
// counted too.
TEST(TapObjects, AnObjectCountsOnceARoundAndOnlyTheFirstRoundIsReported) {
  Play play{{.run = 2}};
  play.level(Course::Shapes, "shapes6");
  for (int round = 0; round < 2; ++round) {
    for (const auto& item : all<item_cons2>()) {
      play.tap(item);
      play.tap(item);
    }
    // The objects stay md once tapped; the flag clearing on the first one shows that a new round
    // has begun.
    play.until([] { return !first<item_cons2>()->md; });
  }
  play.tap(*first<item_cons2>());
  play.tap(*first<obj_col_btnNext>());
  EXPECT_THAT(play.analytics("shape+tap_item_<square>", "tap_"),
              ElementsAre("tap_item_<1>,0", "tap_item_<2>,0", "tap_item_<3>,0", "tap_next,0"));
  EXPECT_THAT(play.analytics("shape+tap_item_<square>", "loop"), ElementsAre("loop,3"));
}

// After the goal a fresh set of three pictures is dealt, and 30 quiet seconds must pass without a
// hand or another voice. Placing one of those pictures shows that the child plays on, and the hand
// may come again.
TEST(FillFrame, AMissFliesHomeAndBesideTheNextButtonATakenPictureBringsTheHintsBack) {
  Play play{{.run = 2}};
  play.level(Course::Shapes, "shapes4");
  const auto& picture = play.await<item_cons3>();
  play.drag(picture, {900, 300});
  play.step(seconds(2));
  EXPECT_EQ(picture.pos, picture.start);
  play.playUntil(goalReached);
  EXPECT_EQ(count<item_cons3>(), 3);
  const size_t said = play.voices().size();
  play.step(seconds(30));
  EXPECT_FALSE(any<obj_col_rpt4_hand>()) << "a new round is no reminder";
  EXPECT_EQ(play.voices().size(), said) << "nor is the instruction said again";

  play.drag(*first<item_cons3>(), first<target_obj>()->pos);
  play.await<obj_col_rpt4_hand>();
}

}  // namespace
}  // namespace brevik
