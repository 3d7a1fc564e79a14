/*
 * Checks how level ids lead to rooms, how progress is stored, what follows the end of a level, and
 * how player profiles are made and chosen. Tests that play levels enter them by index through
 * Play, and some relaunch the game so that they read saved values and not those in memory. Looking
 * up a level's room also depends on the shared current course, which has to be set first.
 */
#include "course/progress.hpp"

#include "course/levels.hpp"
#include "course/profiles.hpp"
#include "support/stage.hpp"

namespace brevik {
namespace {

TEST(Progress, IdsResolveToTheirRooms) {
  using enum Room;
  Stage stage;
  // An empty result is expected where the id belongs to another course: shapes5 is unknown under
  // Colours but found under Shapes.
  const std::vector<std::tuple<Course, const char*, std::optional<LevelRoom>>> cases{
      {Course::Colours, "col_2", {{rm_col_learn, 0, 4}}},
      {Course::Colours, "col_34", {{rm_col_cons2, 10, 42}}},
      {Course::Colours, "col_35", {{rm_col_outro, 0, 46}}},
      {Course::Colours, "rep7", {{rm_col_repeat7, -1, 43}}},
      {Course::Colours, "shapes5", {}},
      {Course::Shapes, "shapes5", {{rm_shapes_learn, 1, 4}}},
      {Course::Shapes, "shapes23", {{rm_shapes_outro, 0, 31}}},
      {Course::Emotions, "repemotions3", {{rm_emotions_repeat3, -1, 2}}},
      {Course::Emotions, "emotions2", {{rm_emotions_outro, 0, 11}}},
      {Course::Numbers, "numbers0", {{rm_numbers_learn, -1, 17}}},
      {Course::Numbers, "repnumbers6", {{rm_numbers_repeat6, -1, 9}}}};
  for (const auto& [course, id, room] : cases) {
    shared().cur_learn = course;
    EXPECT_EQ(colGetLvlRoom(id), room) << id;
  }
}

TEST(Progress, OnlyRisesAndALevelEndedTwiceLeadsOnOnce) {
  Play play;
  play.level(Course::Colours, 15);
  // Entering level 4 after 15 must leave the stored progress at 15. The second colNextLvl must not
  // move the last level from 5 on to 6.
  play.level(Course::Colours, 4);
  colNextLvl();
  colNextLvl();
  play.relaunch();
  EXPECT_EQ(profile().integer("colors_p"), 15);
  EXPECT_EQ(profile().integer("last_l_0"), 5);
}

TEST(Progress, ADueBreakComesBeforeTheWalkAndALostFrameSkipsBoth) {
  Play play;
  for (const auto& [due, lost, room] : {std::tuple{false, false, Room::rm_trans},
                                        {true, false, Room::rm_gymnastic},
                                        {true, true, Room::rm_col_cons1}}) {
    play.level(Course::Colours, 4);
    play.step();
    shared().gymnastic = due;
    if (lost) graphics().discardSurfaces();
    colNextLvl(Walk::Yes);
    play.step();
    EXPECT_EQ(currentRoom(), room);
    // The flag is cleared even when the break was skipped because of the lost surfaces, so no
    // break is left over for a later level.
    EXPECT_FALSE(shared().gymnastic);
  }
}

TEST(Progress, AnIndexPastTheEndFinishesTheCourseAndGoesOnWithAnUnfinishedOne) {
  Play play{{.run = 2, .allPacks = false}};
  profile().set("shapes_p", 5).set("emotions_p", 12);
  // The last colours level is 46, so 47 is past the end. Shapes, at 5, comes next; emotions, at
  // 12, is already complete, as its last level is 11.
  play.level(Course::Colours, 47);
  EXPECT_EQ(profile().integer("colors_p"), 47);
  EXPECT_EQ(std::pair(shared().cur_learn, shared().cur_game), std::pair(Course::Shapes, 5));

  play.level(Course::Shapes, 32);
  EXPECT_THAT(shared().cur_learn, testing::AnyOf(Course::Colours, Course::Emotions)) << "numbers has no pack";
  EXPECT_EQ(shared().cur_game, 0);
}

TEST(Progress, AdvertsKeepAwayFromEarlyLevelsOnlyWhenTheSwitchSaysSo) {
  // The switch decides at level 10 but not at 13, and level 11 asks for no advert even with the
  // switch on.
  for (const auto& [allowed, index, asks] : {std::tuple{1, 10, true}, {0, 10, false}, {0, 13, true}, {1, 11, false}}) {
    Play play{{.run = 2, .remote = Record().set("No_inter_col_shp", allowed)}};
    play.level(Course::Colours, index);
    EXPECT_EQ(std::ranges::count(play.names(Event::Kind::Service), "interstitial"), asks) << allowed << " " << index;
  }
}

TEST(Profiles, TwoMadeAtOneMomentKeepTheirOwnFilesAndAPlayerIsNeverAPath) {
  Stage stage;
  const std::string own = profile().text("guid");
  createPlayer("Ada", 1.0, 3);
  createPlayer("Bo", 2.0, 4);
  EXPECT_THAT(getProfiles(), SizeIs(3));

  // The path leads to a profile that exists, so it is the form of the name that gets it refused
  // and not a missing file.
  Record().set("player", "../profiles/" + own).save(kParentFile);
  stage.relaunch();
  EXPECT_FALSE(shared().profile);
}

TEST(Profiles, TheDevelopersBuildOpensEveryLevelFromItsFirstStartOn) {
  Play play{{.run = 1, .build = Build::Desktop}};
  play.playUntil([] { return currentRoom() == Room::rm_menu_game; });
  EXPECT_THAT(play.names(Event::Kind::Message), Contains("LVLS are unlocked"));
  const auto everyLevelOpen = [] {
    for (const Course course : kCourses) {
      EXPECT_GE(getLevelProgress_v(course), getLevelCount(course) - 1) << int(course);
    }
  };
  everyLevelOpen();
  EXPECT_EQ(levelList(Course::Numbers)[getLevelProgress_v(Course::Numbers)], "numbers20");
  play.relaunch();
  play.playUntil([] { return currentRoom() == Room::rm_menu_game; });
  everyLevelOpen();
}

}  // namespace
}  // namespace brevik
