/*
 * Plays the story levels of the colours course, from the witch's intro through tree house,
 * backpack and meal to the outro, and checks page turns, hints, saved progress and reports. Play
 * supplies the input and records voices, sounds and analytics; the tests clear that record when
 * only later events matter. Some tests open a level twice in one Play, because the profile has to
 * carry over between visits.
 */
#include "core/sprites.hpp"
#include "course/profiles.hpp"
#include "courses/colours/backpack.hpp"
#include "courses/colours/home_tree.hpp"
#include "courses/colours/meal.hpp"
#include "courses/colours/witch.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

using testing::StartsWith;

// Compares the visit counter rather than the room, so entering the same room again also counts as
// a change. A failed assertion leaves only this helper, and the calling test goes on to its own
// checks.
void untilTheRoomChanges(
    Play& play, const std::function<void()>& meanwhile = [] {}) {
  const int visit = world().visits();
  for (int frame = 0; world().visits() == visit; frame += 2) {
    ASSERT_LT(frame, seconds(120));
    meanwhile();
    play.step(2);
  }
}

// Loads the profile back from storage, so a value that was changed in memory but never saved would
// be noticed.
Record savedProfile() { return loadProfile(getProfiles().at(0)).value(); }

TEST(HomeTree, AChildWhoNeverStopsTappingTurnsExactlyFourPages) {
  Play play;
  play.level(Course::Colours, "way1");
  play.await<obj_way1_mv3>();
  // A tap comes every two frames, far faster than pages can turn, and still exactly four turns may
  // be reported.
  untilTheRoomChanges(play, [&] { play.tap({512, 100}); });
  EXPECT_THAT(play.analytics("clrs+tree_house", "tap_next"),
              ElementsAre("tap_next_<1>,0", "tap_next_<2>,0", "tap_next_<3>,0", "tap_next_<4>,0"));
  EXPECT_THAT(play.voices(), testing::IsSupersetOf({"colors/way1_friend4", "colors/way1_packing"}));
  EXPECT_TRUE(any<obj_way_control_2>());
}

TEST(HomeTree, TheHandComesWithTheSecondHintAndTurnsNoPage) {
  Play play;
  play.level(Course::Colours, "way1");
  play.await<obj_col_rpt1_hand>();
  // The line is heard once for itself and once for each of the two hints.
  EXPECT_THAT(play.voices(), Contains("colors/way1_photo").Times(3));
  play.step(seconds(20));
  // The hand only points here: 20 seconds later the page state is still 0.
  EXPECT_EQ(first<obj_way1_mv3>()->sta, 0);
}

// Follows the pictures through three moments: at the start only the opening is loaded, at the
// second movie the album is still put aside, and when the album's background appears the two have
// changed places.
TEST(HomeTree, TheAlbumIsReadOnlyOnceTheOpeningHasGoneAndTheOpeningGoesWithIt) {
  Play play;
  play.level(Course::Colours, "way1");
  const auto aside = [](std::string_view name) { return isPutAside(findSprite(name)); };
  EXPECT_FALSE(aside("spr_way1_mov1"));
  EXPECT_TRUE(aside("spr_way1_mov3") && aside("spr_way1_bg3"));
  play.await<obj_way1_mw2>();
  EXPECT_TRUE(aside("spr_way1_mov3"));
  play.await<obj_way1_bg3>();
  EXPECT_TRUE(aside("spr_way1_mov1"));
  EXPECT_FALSE(aside("spr_way1_mov3") || aside("spr_way1_bg3"));
}

TEST(Backpack, TheNextButtonIsTaughtOnceAndLaterVisitsBringAnotherSet) {
  Play play;
  play.level(Course::Colours, "way2");
  play.playUntil(goalReached);
  EXPECT_EQ(savedProfile().number("next_tutor"), 1);
  EXPECT_FALSE(first<obj_way2_next>()->mt_enable);
  // With the record cleared, exactly two tutor lines may follow in 15 seconds, and the tap on the
  // button must work after them.
  play.events.clear();
  play.step(seconds(15));
  EXPECT_THAT(play.voices(), ElementsAre("colors/way2_tutor_next", "colors/way2_tutor_next"));
  play.tap(*first<obj_way2_next>());
  play.await<obj_way_control_3>();

  play.level(Course::Colours, "way2");
  // The number is copied because the controller's set is expected to change by the time the goal
  // is reached.
  const int firstSet = play.await<obj_way_control_2>().set;
  play.playUntil(goalReached);
  EXPECT_FALSE(first<obj_way2_fox>()->ntut);
  EXPECT_EQ(count<obj_way2_item>(), 5);
  EXPECT_NE(first<obj_way_control_2>()->set, firstSet);
}

TEST(Backpack, AThingDroppedOutOfReachFliesHomeAndBlocksTheOthersMeanwhile) {
  Play play;
  play.level(Course::Colours, "way2");
  auto& thing = play.await<obj_way2_item>();
  const auto& other = *first<obj_way2_item>([&](const auto& item) { return &item != &thing; });
  play.drag(thing, {900, 60});
  play.events.clear();
  // This tap comes while the first thing is still flying back, so a pick-up sound would mean that
  // the second one had been taken.
  play.tap(other);
  EXPECT_THAT(play.sounds(), Not(Contains(kPickUpSound)));
  play.until([&] { return !thing.moving(); });
  EXPECT_EQ(thing.pos, thing.start);
  EXPECT_THAT(play.analytics("clrs+backpack", "take_item"), IsEmpty());
}

TEST(Stories, AThingLetGoWhileTheOtherHandHoldsHomeFliesHomeWhenHomeIsLetGo) {
  for (const auto& [level, room] : {std::pair{"way2", Room::rm_way2}, {"way3", Room::rm_way3}}) {
    SCOPED_TRACE(level);
    Play play{{.run = 1, .remote = Record().set("HomeBtnTiming", 1)}};
    play.level(Course::Colours, level);
    play.awaitSilence();
    auto& thing = *first<HandedThing>([](const HandedThing& it) { return it.mt_enable; });
    const Vec2 home = thing.pos;
    // Finger 0 lifts the thing by 80, finger 1 presses home, and finger 0 lets go while home is
    // held. Only when finger 1 is lifted too must the thing fly back, within three seconds.
    play.down(0, home);
    play.step(2);
    play.move(0, home + Vec2{0, -80});
    play.down(1, first<obj_btnHome>()->pos);
    play.step(2);
    play.up(0);
    play.step(10);
    play.up(1);
    play.until([&] { return !thing.md && !thing.moving(); }, seconds(3));
    EXPECT_EQ(thing.pos, home);
    EXPECT_EQ(currentRoom(), room) << "home was not held long enough";
  }
}

TEST(Stories, OnlyTheFirstHandOfAVisitMakesTheMoveEvenOnTheFirstRun) {
  for (const auto& [level, event, key] :
       {std::tuple{"way2", "clrs+backpack", "take_item"}, {"way3", "clrs+meal", "eat_item"}}) {
    Play play{{.run = 1}};
    play.level(Course::Colours, level);
    // A minute without input leaves room for several hints, but only one move may result.
    play.step(seconds(60));
    EXPECT_THAT(play.analytics(event, key), ElementsAre(fmt::format("{}_<1>,1", key)));
  }
}

TEST(Meal, FiveDishesMakeAMealAndOnlyTheFirstMealIsReported) {
  Play play;
  play.level(Course::Colours, "way3");
  play.playUntil(goalReached);
  EXPECT_EQ(first<obj_way_control_3>()->kill, 5);
  EXPECT_EQ(count<obj_way3_item>(), 3);
  // This dish belongs to the second meal. The count of eaten dishes must stay at five, while the
  // loop report shows that a second round was reached.
  play.drag(*first<obj_way3_item>(), {504, 300});
  play.step(seconds(1));
  play.tap(*first<obj_way3_next>());
  EXPECT_THAT(play.analytics("clrs+meal", "eat_item"), SizeIs(5));
  EXPECT_THAT(play.analytics("clrs+meal", "loop"), ElementsAre("loop,2"));
}

TEST(Meal, TheFoxThatHasEatenUpItsMealRestsContentAndNotHungry) {
  Play play;
  play.level(Course::Colours, "way3");
  const auto& fox = play.await<obj_way3_fox>();
  play.playUntil([&] { return fox.fed; });
  // Both flags are needed: without rested, a fox that never went into its idle animation would
  // pass as not hungry.
  bool hungry = false;
  bool rested = false;
  // The thanks, the new meal and a whole round of its rest, before any hint.
  for (int frame = 0; frame < 250; ++frame) {
    play.step(1);
    rested |= fox.playing("idle");
    // The idle animation has a hungry part before kContentFrom, so both the animation and its
    // frame have to be looked at.
    hungry |= fox.playing("idle") && fox.frame < obj_way3_fox::kContentFrom;
  }
  EXPECT_TRUE(rested);
  EXPECT_FALSE(hungry);
  EXPECT_TRUE(fox.fed);
}

TEST(Witch, TheIntroTellsItsStoryAndLeadsToRed) {
  Play play;
  play.level(Course::Colours, "col_1");
  play.until([] { return any<obj_col_intro_animals>([](const auto& animals) { return animals.desv == 1; }); });
  EXPECT_EQ(first<obj_col_intro_back>()->pos, roomCentre());
  play.until([] { return shared().cur_game == 4; });
  // A superset match lets other lines be spoken as well.
  EXPECT_THAT(play.voices(), testing::IsSupersetOf({"colors/col1_weather", "colors/col1_witch", "colors/col1_apple",
                                                    "colors/col1_learn"}));
  EXPECT_EQ(shared().current_color, 0);
}

TEST(Witch, TheOutroOpensTheShapesAtOnceAndReportsItsEndOnce) {
  // A profile at -1 is raised to 0 and one at 5 stays at 5, so watching the outro again must not
  // throw progress back.
  for (const int before : {-1, 5}) {
    Play play;
    profile().set("shapes_p", before);
    play.level(Course::Colours, "col_35");
    play.await<obj_col_outro_mov>();
    // Checked while the film is still running: a child who leaves early keeps the unlocked course.
    EXPECT_EQ(savedProfile().number("shapes_p"), std::max(before, 0));
    untilTheRoomChanges(play);
    EXPECT_THAT(play.analytics("clrs+final_video", "whole_watch"), ElementsAre(StartsWith("whole_watch,")));
  }
}

}  // namespace
}  // namespace brevik
