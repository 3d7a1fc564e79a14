/*
 * Drives five colour games, levels rep5 to rep9, through simulated sessions and checks their rules
 * from the resulting state. A test opens a level with a fresh Play, advances frames until the
 * objects it needs exist, then acts on them by taps, drags or direct calls and reads their fields.
 * Progress comes from the loop counter of the game controller, and reports from the analytics that
 * Play collects. The level has to be open before objects are looked up, because the lookups are
 * mostly dereferenced without a null check.
 */
#include <set>

#include "courses/colours/apples.hpp"
#include "courses/colours/find_colour.hpp"
#include "courses/colours/flower.hpp"
#include "courses/colours/house.hpp"
#include "courses/colours/rockets.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

// Dereferences the controller unchecked, so call it only while a level that has one is open.
int movesMade() { return first<obj_game_control>()->loop_cnt; }

// The tuple holds the level, the moves needed for the goal, the analytics event and key, and how
// many reports are expected in total.
class LaterGame : public testing::TestWithParam<std::tuple<const char*, int, const char*, const char*, int>> {};

// Plays in two stretches: up to the goal, then seven more minutes. The report count is checked
// only after the second stretch, so a game that went on reporting its later moves would exceed the
// expected number.
TEST_P(LaterGame, ShowsItsButtonAtTheGoalAndReportsOnlyItsFirstMoves) {
  const auto [level, movesToGoal, event, key, reported] = GetParam();
  Play play{{.run = 2}};
  play.level(Course::Colours, level);
  Player child{play};
  child.tapsNext = false;
  // The frame limit keeps a level that never reaches its goal from hanging the run.
  for (int frames = 0; !goalReached() && frames < seconds(300); ++frames) child.step();
  EXPECT_GE(movesMade(), movesToGoal);
  // One move of slack is allowed: for rep5 both 5 and 6 pass.
  EXPECT_LE(movesMade(), movesToGoal + 1);
  // Long enough for the order of colours to be drawn anew.
  child.play(seconds(420));
  EXPECT_GE(movesMade(), 12);
  EXPECT_THAT(play.analytics(event, key), SizeIs(reported));
}

// Reports need not match moves one to one. In rep7 a single move reaches the goal, yet 3 + 3 + 4 +
// 5 = 15 reports are due; rep5 needs 5 moves and reports 4.
INSTANTIATE_TEST_SUITE_P(Colours, LaterGame,
                         testing::Values(std::tuple{"rep5", 5, "clrs+flowers", "avg_time_flower", 4},
                                         std::tuple{"rep6", 5, "clrs+rockets", "fill_rocket", 6},
                                         std::tuple{"rep7", 1, "clrs+house", "tap_house", 3 + 3 + 4 + 5},
                                         std::tuple{"rep8", 18, "clrs+find_colors", "<", 18},
                                         std::tuple{"rep9", 3, "clrs+feed_animals", "feed_item", 3}));

TEST(Flower, TakesItsOwnPetalsAnywhereNearAndNoOthers) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep5");
  std::set<int> colours;
  // The set drops repeated colours, so its size is the number of different colours among the
  // petals.
  for (const auto& petal : all<obj_col_rpt5_petal>()) colours.insert(petal.col);
  EXPECT_THAT(colours, SizeIs(4));
  const Vec2 centre = first<obj_col_rpt5_flower>()->pos;
  // The three rows are a wrong petal dropped on the very centre, a right one just too far away,
  // and a right one just near enough. They place the reach between 163 and 165. The miss comes
  // before the hit because the missed petal flies home and can be used again.
  for (const auto& [valid, away] : {std::pair{false, 0}, {true, 165}, {true, 163}}) {
    const auto& petal = *first<obj_col_rpt5_petal>([valid](const auto& one) { return one.valid == valid; });
    play.drag(petal, centre + Vec2{0, away});
    play.step(30);
    // Only the drop at 163 may leave the petal on the flower; the other two must end at the start
    // position exactly.
    EXPECT_EQ(petal.pos, away == 163 ? petal.target() : petal.start);
  }
}

TEST(Flower, NoHintComesWhileAWholeFlowerSpins) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep5");
  play.playUntil([] { return movesMade() == 5; });
  // A short hint delay gives a hint time to fall due during the spin. Clearing the events then
  // drops lines spoken earlier, so the final check sees only those from the fifth move until the
  // goal.
  shared().help_timer = 3;
  play.events.clear();
  play.until(goalReached);
  EXPECT_THAT(play.voices(), Not(Contains("colors/rep5_flower")));
}

TEST(Flower, TheWindMeltsTheWrongPetalsAwayWhereTheyHang) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep5");
  play.playUntil([] { return first<obj_col_rpt5_flower>()->spin; });
  play.step(30);
  for (const auto& petal : all<obj_col_rpt5_petal>()) {
    // Petals that belong to the flower are skipped; the wrong ones must be fully transparent and
    // still within 60 of where they started, which rules out a flight across the screen.
    if (petal.valid) continue;
    EXPECT_EQ(petal.alpha, 0);
    EXPECT_LT(distance(petal.pos, petal.start), 60);
  }
}

TEST(Rockets, ThreeThingsWithoutARocketDoNotStopTheGame) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep6");
  play.await<obj_col_rpt6_item>();
  // Each thing is replaced by one of colour 9 at the same x, so that what waits has no rocket to
  // go to. The game has to get past these and still complete a move within 90 seconds.
  for (auto& thing : all<obj_col_rpt6_item>()) {
    spawn<obj_col_rpt6_item>({thing.start.x, 120}, *first<obj_control_col_rpt6>(), 9, "coal");
    thing.destroy();
  }
  const auto& stranger = play.await<obj_col_rpt6_item>();
  EXPECT_EQ(stranger.rocket(), nullptr);
  play.playUntil([] { return movesMade() == 1; }, seconds(90));
}

TEST(Rockets, TheNextRocketStandsOnTheLeftmostFreePad) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep6");
  play.await<obj_col_rpt6_rocket>();
  // Positions are compared exactly. That works because both pad coordinates are whole numbers that
  // a float holds without rounding.
  const auto onPadAt = [](float x) {
    return first<obj_col_rpt6_rocket>([x](const auto& rocket) { return rocket.pos.x == x; });
  };
  // The middle and right rockets are in the sky; the right one comes down first.
  for (const float x : {589.f, 813.f}) onPadAt(x)->destroy();
  // Both pads are free at this point and one call brings one rocket, so 589 must be filled while
  // 813 stays empty.
  first<obj_control_col_rpt6>()->nextRocket();
  EXPECT_NE(onPadAt(589), nullptr);
  EXPECT_EQ(onPadAt(813), nullptr);
}

TEST(Rockets, ThingsPutInARocketLandInItsWindowsBottomFirst) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep6");
  play.until(
      [] { return any<obj_col_rpt6_item>([](const auto& thing) { return thing.rocket() && thing.mt_enable; }); });
  const auto& rocket = *first<obj_col_rpt6_item>([](const auto& one) { return one.rocket() != nullptr; })->rocket();
  const int colour = rocket.col;
  for (int seat = 0; seat < obj_col_rpt6_rocket::kSeats; ++seat) {
    // A thing counts as waiting only when it can be taken and is at rest: not yet in a rocket, not
    // flying and not fading out. Dragging it any earlier could miss.
    const auto waiting = [&](const obj_col_rpt6_item& one) {
      return one.col == colour && !one.hit && one.mt_enable && !one.moving() && !one.fade.leaving;
    };
    // The other rockets are left empty, so the second thing of the colour is brought in by hand.
    if (seat > 0)
      spawn<obj_col_rpt6_item>({580, 120}, *first<obj_control_col_rpt6>(), colour,
                               getColorItems_n(getColor(colour))[1]);
    // The lookup below is dereferenced unchecked, so this wait has to succeed first.
    play.until([&] { return any<obj_col_rpt6_item>(waiting); });
    const auto& thing = *first<obj_col_rpt6_item>(waiting);
    // Dropped anywhere on the hull: it flies on by itself, in front of the rocket, and slips in behind the rim.
    play.drag(thing, rocket.pos + Vec2{0, -60});
    play.step(1);
    // Stops here if the drop was not accepted, since the flight checked below would then never
    // take place.
    ASSERT_TRUE(thing.hit);
    // The condition runs as the flight goes on, so it also serves as a check along the way. A
    // smaller depth is nearer the viewer: the thing must be in front of the hull during the first
    // half of its path and behind it at the end.
    play.until([&] {
      if (thing.pathPosition() < 0.5f) {
        EXPECT_LT(thing.depth, rocket.depth);
      }
      return !thing.moving();
    });
    EXPECT_GT(thing.depth, rocket.depth);
    EXPECT_LT(distance(thing.box().centre(), rocket.porthole(seat)), 6) << "seat " << seat;
  }
}

TEST(Rockets, EmptyBubblesComeDownWhileTheFoxExplainsAndGiveWayToTheThings) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep6");
  play.step(1);
  EXPECT_EQ(count<obj_col_rpt6_bubble>(), 3);
  // A negative y is above the top edge, so the bubbles start out of sight.
  for (const auto& bubble : all<obj_col_rpt6_bubble>()) EXPECT_LT(bubble.pos.y, 0);
  play.await<obj_col_rpt6_item>();
  // For each thing there must be a bubble within 1 of the point where the thing appears, so the
  // change from one to the other shows no jump.
  for (const auto& thing : all<obj_col_rpt6_item>()) {
    EXPECT_TRUE(any<obj_col_rpt6_bubble>([&](const auto& bubble) {
      return distance(bubble.pos, {thing.start.x, 120}) < 1;
    })) << thing.item;
  }
  play.step(15);
  EXPECT_FALSE(any<obj_col_rpt6_bubble>());
}

TEST(House, TheTenantComesOutOfTheDoorUpToItsWindowAndTheEmptyPanelGoes) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep7");
  const auto& panel = play.await<obj_col_rpt7_bar>();
  // The tenant is caught as soon as it exists, while it is still at the door and more than 100
  // below its window.
  play.playUntil([] { return any<obj_col_rpt7_animal>(); });
  const auto& tenant = *first<obj_col_rpt7_animal>();
  const auto& door = *first<obj_col_rpt7_door>();
  const Vec2 window = first<obj_col_rpt7_window>()->pos;
  EXPECT_NEAR(tenant.pos.x, door.pos.x, 1);
  EXPECT_GT(tenant.pos.y, window.y + 100);
  EXPECT_GT(door.frame, 0) << "the door stands open";
  play.until([&] { return !tenant.moving() && tenant.pos == window; });
  EXPECT_EQ(door.frame, 0);
  // Waiting first for no parts and then for some separates the old set from the new one. The panel
  // must be hidden in between and shown again within 20 frames of the new parts.
  play.until([] { return !any<obj_col_rpt7_part>(); });
  play.step(1);
  EXPECT_EQ(panel.brad, 0);
  play.until([] { return any<obj_col_rpt7_part>(); });
  play.step(20);
  EXPECT_EQ(panel.brad, 2);
}

TEST(House, APartFitsOnlyAFrameOfItsShapeAndPickingOneUpHidesTheButton) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep7");
  play.playUntil([] { return movesMade() == 1; });
  play.until(goalReached);
  // The height limit leaves out parts low on the screen, where the next button could lie over them
  // and take the press.
  const auto& part = *first<obj_col_rpt7_part>([](const auto& one) { return one.freePlace() && one.pos.y < 400; });
  play.drag(part, first<obj_col_rpt7_place>([&](const auto& frame) { return frame.type != part.type; })->pos);
  play.step(40);
  EXPECT_EQ(part.pos, part.start);
  EXPECT_FALSE(goalReached());
  // Both ends are shifted by the same 72 and 57, so the part is gripped away from its position but
  // still travels exactly to its frame.
  play.drag(part.pos + Vec2{72, 57}, part.freePlace()->pos + Vec2{72, 57});
  play.step(10);
  EXPECT_TRUE(part.placed);
}

TEST(House, TheHandPassesOverThePartUnderTheNextButton) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep7");
  play.playUntil([] { return movesMade() == 1; });
  play.until(goalReached);
  auto& hidden = *first<obj_col_rpt7_part>([](const auto& one) { return one.freePlace(); });
  // The start is moved along with the position, so the part rests under the button instead of
  // being away from its home.
  hidden.pos = hidden.start = {934, 447};
  EXPECT_NE(play.await<obj_col_rpt4_hand>().item.get(), &hidden);
}

TEST(FindColour, FourFingersAtOnceEndTheTurnOnceAndTheRoomGivesSingleTouchBack) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep8");
  EXPECT_EQ(first<obj_control_col_rpt8>()->color(), 7);
  int finger = 0;
  // The finger number grows only when a press is made, so fingers 0 to 3 land on the first four
  // things and the rest are left alone.
  for (const auto& thing : all<obj_rpt8_item>()) {
    if (finger < 4) play.down(finger++, thing.box().centre());
  }
  play.step(seconds(5));
  EXPECT_EQ(movesMade(), 4);
  // One line belongs to the opening turn and one to the turn after it. Ending the turn once per
  // finger would ask more often.
  EXPECT_THAT(play.voices(), Contains(testing::StartsWith("colors/rep8_find_")).Times(2));
  play.level(Course::Colours, "rep7");
  // Entering rep8 and leaving it again by a level change shows that the room restores single touch
  // even when its game is not finished.
  play.level(Course::Colours, "rep8");
  play.level(Course::Colours, "rep9");
  EXPECT_TRUE(first<obj_mtPool>()->mt_singleMode);
}

TEST(FindColour, NoTapInTheGreySceneReachesTwoThings) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep8");
  const auto& level = *first<obj_control_col_rpt8>();
  Player child{play};
  child.tapsNext = false;
  // The first turns show every colour once.
  for (int frames = 0; getColor(level.color()) != "gray"; ++frames) {
    ASSERT_LT(frames, seconds(600));
    child.step();
  }
  // Several fingers may tap at once, so a tap reaches every thing whose box is under it.
  std::vector<const obj_rpt8_item*> things;
  for (const auto& thing : all<obj_rpt8_item>()) things.push_back(&thing);
  ASSERT_THAT(things, SizeIs(6));
  // Starting b after a compares each pair once and no thing with itself: six things give 15 pairs.
  for (size_t a = 0; a < things.size(); ++a) {
    for (size_t b = a + 1; b < things.size(); ++b) {
      EXPECT_FALSE(things[a]->box().overlaps(things[b]->box()))
          << things[a]->picture().name() << " and " << things[b]->picture().name();
    }
  }
}

TEST(Apples, OnlyAStandingAnimalIsFedAndTheHintHandReachesItsMouth) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep9");
  const auto& animal = play.await<obj_col_rpt9_char>();
  const auto& apple = play.await<obj_col_rpt9_apple>();
  // After 20 frames the animal is still on its way, so even an apple dropped right on its mouth
  // must be refused.
  play.step(20);
  play.drag(apple, animal.mouth());
  EXPECT_FALSE(apple.hit);
  // The test makes no further move, so the feeding has to come from the hint hand. The report then
  // ends in 1, where moves made without a hint end in 0.
  play.until([&] { return animal.de_col == 0; });
  EXPECT_THAT(play.analytics("clrs+feed_animals", "feed_item"), ElementsAre("feed_item_<1>,1"));
}

TEST(Apples, EachNewcomerIsFirstSeenClearOfTheFox) {
  // Several seeds vary the random choices, so more than one arrival is tried.
  for (const int seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(seed);
    Play play{{.run = 2, .seed = seed}};
    play.level(Course::Colours, "rep9");
    const auto& animal = play.await<obj_col_rpt9_char>();
    const auto& fox = *first<obj_col_rpt9_fox>();
    const auto& bush = *first<obj_col_rpt9_bush>();
    // Something hides a point when it is drawn nearer, which means a smaller depth, and has a
    // visible pixel there.
    const auto hides = [&](const Object& cover, Vec2 at) {
      return cover.depth < animal.depth && cover.covers(at, Mask::Precise);
    };
    int seenOnTheFox = 0;
    while (animal.moving()) {
      // Only the overlap of the two boxes matters, and it is sampled every 4 units to keep the
      // pixel tests affordable on each frame.
      const Rect common = animal.box().intersection(fox.box());
      for (float x = common.left; x < common.right; x += 4) {
        for (float y = common.top; y < common.bottom; y += 4) {
          const Vec2 at{x, y};
          // Counts points where the animal itself is visible, covered by neither bush nor fox. The
          // fox need not have a pixel there: showing anywhere within its box already counts.
          if (animal.covers(at, Mask::Precise) && !hides(bush, at) && !hides(fox, at)) ++seenOnTheFox;
        }
      }
      play.step();
    }
    EXPECT_EQ(seenOnTheFox, 0) << animal.picture().name();
  }
}

}  // namespace
}  // namespace brevik
