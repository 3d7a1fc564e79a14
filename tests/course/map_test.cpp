/*
 * Checks the course map, the scenes between two levels and the eye exercises, in a running game
 * with simulated touches. Map tests set a course and its progress, open the map and compare places
 * with fixed coordinates. Transition tests end a level and see which scene follows; a counter and
 * a map seed in the shared state, which some tests set first, decide the scene and where its stops
 * lie. Several tests also ask which pictures are put aside, and that depends on the rooms visited
 * before.
 */
#include "course/map.hpp"

#include "core/sprites.hpp"
#include "course/eye_break.hpp"
#include "course/greeting.hpp"
#include "course/legacy.hpp"
#include "course/levels.hpp"
#include "course/map_layout.hpp"
#include "course/map_scenery.hpp"
#include "course/profiles.hpp"
#include "course/progress.hpp"
#include "course/transition.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

// Progress and course are written while the test room is open, so they are in place when the map
// is built. Passing through that room also means that a call made on an open map leaves it first.
void openMap(Play& play, Course course, int progress) {
  play.room(Room::rm_for_tests);
  profile().set(progressKey(course), progress);
  shared().cur_learn = course;
  play.room(Room::rm_menu_map);
  play.step(2);
}

obj_menu_map_lvlBtn& button(int index) {
  return *first<obj_menu_map_lvlBtn>([index](const auto& level) { return level.ind == index; });
}

TEST(Map, EachCoursesButtonsStandWhereItsSeedPutsThem) {
  Play play;
  // The first stop lies at x 190.27 on all four maps; the seed shows from the second on. Progress
  // 1 leaves level 1 open and level 2 locked.
  for (const auto& [course, second, third] : {std::tuple{Course::Colours, 593.13, 990.77},
                                              {Course::Shapes, 609.72, 970.64},
                                              {Course::Emotions, 503.58, 888.72},
                                              {Course::Numbers, 511.64, 925.55}}) {
    openMap(play, course, 1);
    EXPECT_NEAR(button(0).pos.x, 190.27, 0.01);
    EXPECT_NEAR(button(1).pos.x, second, 0.01);
    EXPECT_NEAR(button(2).pos.x, third, 0.01);
    EXPECT_GE(button(1).box().top, 95);
    EXPECT_TRUE(!button(1).lock && button(2).lock);
  }
}

TEST(Map, TheColoursMapKeepsItsLayoutAndItsShrubs) {
  Play play;
  openMap(play, Course::Colours, 4);
  const auto& map = *first<obj_menu_map_control>();
  constexpr Vec2 kStops[] = {{190.27, 320}, {593.13, 210}, {990.77, 382.13}, {1407.62, 291.19}};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(distance(map.bt_pos[i], kStops[i]), 0, 0.01) << i;
  EXPECT_NEAR(distance(first<obj_map_fox>()->pos, map.bt_pos[4] + Vec2{-50, 40}), 0, 0.01);

  // 0 is none, 1 and 4 a small shrub, the others a large one; each stands above an even level and below an odd one.
  constexpr int kShrubKinds[] = {2, 1, 3, 2, 3, 3, 4, 5};
  for (int i = 0; i < 8; ++i) {
    const Vec2 at = button(i).pos;
    const auto* shrub = first<obj_menu_map_static>([&](const obj_menu_map_static& thing) {
      // The sign carries the side: for an even level at y 320 the shrub must lie between y 40 and
      // 140, for an odd one at y 210 between 390 and 490.
      const float away = i % 2 == 0 ? at.y - thing.pos.y : thing.pos.y - at.y;
      return thing.picture().name().starts_with("spr_mc_shrub_") && std::abs(thing.pos.x - at.x) <= 52 && away >= 180 &&
             away <= 280;
    });
    ASSERT_TRUE(shrub) << "level " << i;
    const bool small = kShrubKinds[i] == 1 || kShrubKinds[i] == 4;
    EXPECT_EQ(shrub->picture().name().back() == '1' || shrub->picture().name().back() == '3', small) << "level " << i;
  }
}

TEST(Map, OpensAtTheFoxAndEveryTapOnALockedLevelLeadsBackThere) {
  Play play;
  openMap(play, Course::Colours, 10);
  // The map opens centred on the fox, 50 left of its level, while the tap on a locked level below
  // centres the view on the level itself.
  EXPECT_NEAR(view().centre().x, button(10).pos.x - 50, 0.01);
  for (const float aside : {-40.f, 40.f}) {
    // The finger moves 300, so from 50 left of the level the drag alone would bring the view to
    // 250 right of it; passing 300 needs the glide.
    play.drag({view().right - 100, 530}, {view().right - 400, 530});
    play.step(60);
    EXPECT_GT(view().centre().x, button(10).pos.x + 300) << "it glides on after the finger";
    play.tap(button(12).pos + Vec2{aside, -50});
    play.step(60);
    EXPECT_NEAR(view().centre().x, button(10).pos.x, 0.05);
  }
  const Vec2 open = button(10).box().centre();
  play.drag(open, open - Vec2{200, 0});
  play.step(60);
  EXPECT_EQ(currentRoom(), Room::rm_menu_map) << "a quick drag that starts on a level does not start it";

  play.tap(button(10));
  play.until([] { return currentRoom() == Room::rm_col_learn; }, 12);
  EXPECT_EQ(shared().current_color, 2);
}

TEST(Map, AFinishedCourseSurvivesALastLevelThatIsOutOfRange) {
  Play play;
  play.room(Room::rm_for_tests);
  // Written before the map opens, so that the map meets it. The course's levels run from 0 to 11,
  // so neither 999 nor a progress of 12 may put the fox beyond 11.
  profile().set("last_l_2", 999);
  openMap(play, Course::Emotions, 12);
  EXPECT_EQ(first<obj_map_fox>()->level, 11);
}

TEST(Map, TheOlderTabsAndBoardStillWork) {
  Play play;
  openMap(play, Course::Colours, 8);
  spawn<obj_fire>();
  spawn<obj_menu_map_stone>(view().centre());
  auto& colours = spawn<obj_colorsTab>({300, 60});
  spawn<obj_shapesTab>({433, 60});
  spawn<obj_emotionsTab>({566, 60});
  auto& numbers = spawn<obj_numbersTab>({700, 60});
  auto& shapesSoon = spawn<obj_menu_map_scBtn>(view().centre() + Vec2{0, 150});
  play.step();
  play.tap(colours);
  play.step(30);
  EXPECT_NEAR(view().centre().x, button(8).pos.x, 0.05);
  for (const mtObj* soon : {static_cast<mtObj*>(&numbers), static_cast<mtObj*>(&shapesSoon)}) {
    play.tap(*soon);
    play.await<obj_coming_soon>();
    play.tap(view().corner() + Vec2{900, 500});
    EXPECT_FALSE(any<obj_coming_soon>() || any<obj_scrblock>());
  }
}

// The step after colNextLvl lets the room change take place, so on return the objects of the next
// scene can be looked up.
void endLevel(Play& play, int index, Course course = Course::Colours) {
  play.level(course, index);
  play.step();
  colNextLvl(Walk::Yes);
  play.step();
}

TEST(MapTransition, ScenesComeInTheirPatternAndAHugDoesNotCount) {
  Play play{{.run = 2, .remote = Record().set("col_preintro_mama", 1)}};
  std::string scenes;
  // Leaving out the hug, the scenes run F, W, W and start over. Level 6 gives the hug between the
  // first F and the first W, and the pattern goes on as if it had not come.
  for (const int level : {13, 6, 13, 13, 17}) {
    play.events.clear();
    endLevel(play, level);
    const char scene = any<obj_fox_hi>() ? 'F' : any<obj_prelvl_intro>() ? 'H' : 'W';
    scenes += scene;
    // The hug's films are read for a hug only.
    for (const char* film : {"spr_col_mama", "spr_col_fg"})
      EXPECT_EQ(isPutAside(findSprite(film)), scene != 'H') << level;
    // The scene's own pictures came with the room change, beside the rest, as the scene was foreseen.
    const auto loaded = play.names(Event::Kind::Log);
    // The bool compares as 1 or 0, so the picture must be loaded exactly once for its own scene
    // and not at all for another.
    EXPECT_EQ(std::ranges::count(loaded, "Load sprite: spr_fox_hi"), scene == 'F') << level;
    EXPECT_EQ(std::ranges::count(loaded, "Load sprite: trans_frame"), scene == 'W') << level;
    play.playUntil([] { return currentRoom() != Room::rm_trans; });
    EXPECT_EQ(shared().cur_game, level + 1);
    EXPECT_FALSE(shared().spr_screen);
  }
  EXPECT_EQ(scenes, "FHWWF");
}

TEST(MapTransition, TheEmotionsGamesThatListTheHugLeaveItsFilmsOnTheDisk) {
  // Only a transition draws the hug, and it lists the films itself.
  Play play{{.run = 2}};
  for (const int level : {1, 2, 3}) {
    play.level(Course::Emotions, level);
    play.step();
    for (const char* film : {"spr_col_mama", "spr_col_fg"}) {
      ASSERT_TRUE(findSprite(film)) << level;
      EXPECT_TRUE(isPutAside(findSprite(film))) << level;
    }
  }
}

TEST(MapTransition, AWalkReadsOnlyItsSliceAndTheMapWaitsWhileLevelsArePlayed) {
  Play play;
  const auto& ids = levelList(Course::Colours);
  const auto aside = [](const std::string& name) { return isPutAside(findSprite(name)); };
  openMap(play, Course::Colours, 14);
  // With the counter at 1 the next scene is a walk, and so is the one after it, which is why the
  // second trip needs no new value.
  shared().cnt_sxema = 1;
  endLevel(play, 12);
  ASSERT_TRUE(any<obj_col_map_trans_fox>());
  play.playUntil([] { return currentRoom() != Room::rm_trans; });
  // Level 13 is being played by now, so even the picture of level 12, from which the walk set out,
  // is put aside.
  for (const std::string& unshown :
       std::vector<std::string>{"spr_mc_wheel", "spr_mc_cloud_colors_0", "spr_mc_" + ids[12]}) {
    EXPECT_TRUE(aside(unshown)) << unshown;
  }

  endLevel(play, 13);
  ASSERT_TRUE(any<obj_col_map_trans_fox>());
  // This trip goes from 13 to 14: those two levels and their patches are in memory, while the
  // neighbours 12 and 15 are not.
  for (const int shown : {13, 14}) {
    EXPECT_FALSE(aside("spr_mc_" + ids[shown])) << shown;
    for (const Patch& patch : patchesOf(ids[shown], shown, shared().map_seed)) {
      EXPECT_FALSE(aside(patch.picture)) << patch.picture;
    }
  }
  for (const std::string& unshown :
       std::vector<std::string>{"spr_mc_wheel", "spr_mc_" + ids[12], "spr_mc_" + ids[15]}) {
    EXPECT_TRUE(aside(unshown)) << unshown;
  }

  openMap(play, Course::Colours, 14);
  for (const std::string& shown :
       std::vector<std::string>{"spr_mc_wheel", "spr_mc_cloud_colors_0", "spr_mc_" + ids[15]}) {
    EXPECT_FALSE(aside(shown)) << shown;
  }
}

TEST(MapTransition, TheFoxWalksFromOneStopToTheNext) {
  for (const auto& [course, level, from, to] :
       {std::tuple{Course::Colours, 12, Vec2{292.92, 360.27}, Vec2{731.08, 302.66}},
        {Course::Numbers, 0, Vec2{351.32, 408.09}, Vec2{672.68, 220.40}}}) {
    Play play;
    shared().cnt_sxema = 1;
    shared().map_seed = mapStyle(course).seed;  // as a visit of that course's map leaves it
    endLevel(play, level, course);
    const auto& fox = *first<obj_col_map_trans_fox>();
    EXPECT_NEAR(distance(fox.start, from), 0, 0.02) << int(course);
    play.until([&] { return !fox.moving(); });
    EXPECT_NEAR(distance(fox.pos, to), 0, 0.02) << int(course);
    EXPECT_THAT(play.sounds(), Contains("snd_new_level"));

    // Its place is the next level's own, but it is drawn standing beside that level's picture, not over it.
    const Picture next = sprite("spr_mc_" + levelList(course)[level + 1]);
    const float nextLeft = to.x - 2 - next.origin().x;  // the slice shows 2 units left of where it was drawn
    // The box is reckoned from pos, so it is shifted to where the fox is drawn. Its right edge
    // must end left of the next picture, yet the fox may stand no more than 250 from the stop.
    EXPECT_LT(fox.box().moved(fox.standing() - fox.pos).right, nextLeft) << int(course);
    EXPECT_GT(fox.standing().x, to.x - 250) << int(course);
  }
}

TEST(MapTransition, ATripCutShortLeavesNoStepsOrEngineDroningOn) {
  for (const auto& [course, level, loop] :
       {std::tuple{Course::Colours, 12, "gc_fox_steps"}, {Course::Numbers, 0, "mainmenu_engine"}}) {
    Play play;
    shared().cnt_sxema = 1;
    shared().map_seed = mapStyle(course).seed;
    endLevel(play, level, course);
    play.await<obj_col_map_trans_fox>();
    play.step();
    EXPECT_TRUE(mixer().isPlaying(loop)) << loop;
    // The room is left in the middle of the trip, so the loop has to end with the scene and cannot
    // wait for the fox to arrive.
    play.room(Room::rm_for_tests);
    play.step();
    EXPECT_FALSE(mixer().isPlaying(loop)) << loop;
  }
}

TEST(MapEyeBreak, FallsDueAfterSixMinutesAndDoesEachExerciseTwice) {
  Play play;
  play.room(Room::rm_for_tests);
  // The wait returns the frames it took: it may run to 400 seconds but must end within 2 frames of
  // 360.
  EXPECT_NEAR(play.until([] { return shared().gymnastic; }, seconds(400)), seconds(360), 2);
  endLevel(play, 4);
  play.until([] { return currentRoom() == Room::rm_col_cons1; }, seconds(200));
  EXPECT_EQ(std::ranges::count(play.voices(), "gymnastic/ex4_3"), 2);
  EXPECT_EQ(std::ranges::count(play.voices(), "gymnastic/now_together"), 5);

  // Setting the flag by hand saves the six minutes' wait. Both visits stay in the log, so the
  // finished break reports 5 and the one left at a count of 3 reports 3.
  shared().gymnastic = true;
  endLevel(play, 4);
  play.until([] { return first<obj_eyegym_fox>()->cnt == 3; });
  play.back();
  EXPECT_EQ(currentRoom(), Room::rm_col_cons1);
  EXPECT_THAT(play.analytics("clrs+eyes_gymnastics", "exit"),
              ElementsAre(testing::StartsWith("exit_task_<5>"), testing::StartsWith("exit_task_<3>")));
}

TEST(MapEyeBreak, WithVoicesOffEachExerciseIsStillShown) {
  Play play{{.run = 2, .voices = false}};
  play.room(Room::rm_for_tests);
  shared().gymnastic = true;
  endLevel(play, 4);
  const auto& fox = play.await<obj_eyegym_fox>();
  EXPECT_EQ(fox.animation(), "ex1_1_start");
  // With no voices to wait for, the break still has to run to its end and lead on to the next
  // level.
  play.until([] { return currentRoom() == Room::rm_col_cons1; }, seconds(200));
}

}  // namespace
}  // namespace brevik
