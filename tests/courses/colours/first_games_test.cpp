/*
 * Tests the first colour games: tapping things, filling containers, finding colours, brushes,
 * socks and cups. A table of facts drives two tests over six levels, one played by a simulated
 * child and one left untouched; the others look closely at a single game. Some of those wait on a
 * condition that also sets a flag on the way, and check the flag afterwards, since what must not
 * happen may last a single frame. Others fix the seed, because it decides which thing stands
 * where.
 */
#include <set>

#include "courses/colours/brushes.hpp"
#include "courses/colours/cups.hpp"
#include "courses/colours/presents.hpp"
#include "courses/colours/socks.hpp"
#include "courses/colours/tap_colours.hpp"
#include "courses/colours/tap_things.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

using testing::StartsWith;

int movesMade() { return first<obj_game_control>()->loop_cnt; }

/// The first of its type that is, or is not, one to choose; once it can be touched.
template <class T>
T& choice(Play& play, bool valid) {
  const auto wanted = [valid](const T& thing) { return thing.valid == valid && thing.mt_enable; };
  // The condition is looked at again as the game runs, so this can return a thing that is still in
  // the middle of its entrance, as soon as it can be touched.
  play.until([&] { return any<T>(wanted); });
  return *first<T>(wanted);
}

struct GameFacts {
  const char* id;
  const char* event;
  const char* key;
  int reported;  ///< moves that send an event
  // Moves that fill one round. The first test plays until it has made more than two rounds' worth,
  // which is 13 moves for col_3.
  int perRound;
};
constexpr GameFacts kGames[] = {
    {"col_3", "clrs+tap_<red>", "tap_item", 3, 6}, {"col_22", "clrs+box_<gray>", "move_item", 3, 3},
    {"rep1", "clrs+tap_colors", "tap_task", 9, 9}, {"rep2", "clrs+brush", "tap_item", 3, 3},
    {"rep3", "clrs+socks", "match_couple", 3, 3},  {"rep4", "clrs+cups", "match_couple", 4, 4}};

TEST(FirstColoursGames, PlayGoesOnPastTheNextButtonAndOnlyTheFirstMovesAreReported) {
  for (const auto& game : kGames) {
    SCOPED_TRACE(game.id);
    Play play{{.run = 2}};
    play.level(Course::Colours, game.id);
    Player child(play);
    child.tapsNext = false;
    // Ends on the first move of the third round, which is why the loop event below says 3, or
    // after 300 seconds if the moves do not come.
    for (Frames frame = 0; frame < seconds(300) && movesMade() <= 2 * game.perRound; ++frame) child.step();
    ASSERT_EQ(count<obj_col_btnNext>(), 1);
    // The child may have stopped in the middle of a drag, so its finger is lifted before the next
    // button is tapped.
    play.up(0);
    play.step();
    play.tap(*first<obj_col_btnNext>());
    EXPECT_THAT(play.analytics(game.event, game.key), SizeIs(game.reported));
    EXPECT_THAT(play.analytics(game.event, "loop"), ElementsAre("loop,3"));
  }
}

TEST(FirstColoursGames, HintsMakeOneMoveOnALaterRunAndNoneOnTheFirst) {
  for (const auto& game : kGames) {
    for (const int run : {1, 2}) {
      SCOPED_TRACE(fmt::format("{}, run {}", game.id, run));
      Play play{{.run = run}};
      play.level(Course::Colours, game.id);
      play.step(seconds(70));
      EXPECT_TRUE(shared().help);
      // A level left alone for 70 seconds must make run - 1 moves: none on the first run, one on
      // the second.
      EXPECT_EQ(movesMade(), run - 1);
    }
  }
}

TEST(TapThings, TapsWaitForTheIntroductionAndForTheBurst) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "col_27");
  auto& thing = play.await<obj_col_cons1_item>();
  play.step(15);
  // The thing is still busy with its introduction here, so the tap must not count as a move.
  play.tap(thing);
  EXPECT_EQ(movesMade(), 0);
  play.until([&] { return !thing.busy; });
  play.awaitSilence();
  EXPECT_THAT(play.voices(), ElementsAre(StartsWith("colors/purple_"), StartsWith("colors/purple_"),
                                         StartsWith("colors/purple_"), "colors/objects_purple"));
  play.tap(thing);
  play.tap(thing);
  play.step(30);
  EXPECT_EQ(movesMade(), 1);
  EXPECT_EQ(count<obj_col_cons1_item>([](auto& item) { return item.des == 0; }), 1);
}

TEST(TapThings, PurplesRaisedThingStandsOnTheBoulderWhicheverItIs) {
  const auto boulder = [] {
    return first<Scenery>([](auto& scenery) { return scenery.picture().name() == "spr_col_cons1_rock"; });
  };
  for (const int seed : {1, 3, 8}) {  // the grapes, the octopus and the eggplant in the middle
    SCOPED_TRACE(seed);
    Play play{{.run = 2, .seed = seed}};
    play.level(Course::Colours, "col_27");
    play.await<obj_col_cons1_item>();
    EXPECT_EQ(boulder(), nullptr) << "an empty stand waits for the raised thing";
    // Things come in one after another, so the boulder is looked for with one thing out, and again
    // when the second, the raised one, has had 20 frames to settle.
    play.until([] { return count<obj_col_cons1_item>() == 2; });
    play.step(20);
    const auto& raised = *first<obj_col_cons1_item>([](auto& item) { return item.num == 1; });
    const auto* rock = boulder();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->scale, both(1.f));
    const Vec2 foot = thingFoot(raised, raised.pos, 1);
    EXPECT_NEAR(foot.x, rock->pos.x, 1);
    EXPECT_NEAR(foot.y, rock->pos.y, 8);
  }
  Play play{{.run = 2}};
  play.level(Course::Colours, "col_27");
  play.until([] { return count<obj_col_cons1_item>() == 3; });
  first<obj_col_cons1_control>()->leave();
  play.step(30);
  EXPECT_EQ(boulder(), nullptr) << "the stand stays behind when the things leave";
}

TEST(TapThings, TheMiddleStillThingHasAStandAndTheSunHangsInTheSkyWhereItIsTapped) {
  const auto boulder = [] {
    return first<Scenery>([](auto& scenery) { return scenery.picture().name() == "spr_col_cons1_rock"; });
  };
  std::set<std::string> middles;
  // Seeds are tried until three different things have stood in the middle, with 12 as the limit. A
  // seed that repeats a middle adds nothing to the set.
  for (int seed = 1; middles.size() < 3 && seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Play play{{.run = 2, .seed = seed}};
    play.level(Course::Colours, "col_6");
    play.until([] { return count<obj_col_cons1_item>() == 3; });
    play.step(20);
    const auto& middle = *first<obj_col_cons1_item>([](auto& item) { return item.num == 1; });
    auto& sun = *first<obj_col_cons1_item>([](auto& item) { return item.picture().name() == "spr_col_yellow_sun"; });
    middles.emplace(middle.picture().name());
    EXPECT_EQ(boulder() != nullptr, middle.picture().name() == "spr_col_yellow_lemon");
    // The sun is drawn at pos plus aloft, so the tap has to go there and not to pos.
    const Vec2 seen = sun.pos + sun.aloft;
    EXPECT_LT(seen.y, 130);
    play.until([&] { return !sun.busy && sun.des == 1; });
    play.awaitSilence();
    play.tap(seen);
    const auto* burst = first<obj_boom>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->pos, roomCentre() + sun.aloft) << "the burst lands on the sun as it is seen";
    play.until([&] { return sun.des == 0; });
  }
  EXPECT_EQ(middles.size(), 3u) << "every thing has been in the middle";
}

TEST(Presents, OneThingIsHeldAtATimeAndMustComeCloseToTheContainer) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "col_4");
  const Vec2 box = play.await<obj_col_container>().pos;
  play.awaitSilence();
  auto& thing = *first<obj_col_cons2_item>();
  const auto& other = *first<obj_col_cons2_item>([&](auto& item) { return &item != &thing; });
  // Finger 1 holds the first thing all through the drag of the other, so the other must not be
  // placed even though it is brought right to the box.
  play.down(1, *touchPoint(thing));
  play.step();
  play.drag(other, box);
  play.up(1);
  play.step(12);
  // The reach ends between 169 and 171 units: let go 171 away the thing returns to its start, let
  // go 169 away it is placed.
  play.drag(thing, box - Vec2{171, 0});
  play.step(30);
  EXPECT_EQ(movesMade(), 0);
  EXPECT_EQ(thing.pos, thing.start);
  play.drag(thing, box - Vec2{169, 0});
  play.until([&] { return thing.placed; });
}

TEST(Presents, EveryThingWaitsOnTheFloorNotOnTheWall) {
  // Orange's animal is a skeleton whose feet lie far above the foot of its picture's box; white's things are the
  // largest. The party room's floor begins below its strip of wall at 94, and its rug at 112.
  for (const char* id : {"col_4", "col_16", "col_28", "col_34"}) {
    SCOPED_TRACE(id);
    Play play{{.run = 2}};
    play.level(Course::Colours, id);
    Player child(play);
    child.tapsNext = false;
    for (int round = 0; round < 3; ++round) {
      play.until([] {
        return count<obj_col_cons2_item>() == 3 && !any<obj_col_cons2_item>([](const auto& item) { return item.hit; });
      });
      for (const auto& thing : all<obj_col_cons2_item>()) {
        EXPECT_GT(thingFoot(thing, thing.pos, 1).y, 150) << thing.picture().name();
      }
      // The child places this round's three, however long the fox takes to ask.
      for (int second = 0; second < 60 && any<obj_col_cons2_item>([](const auto& item) { return !item.hit; }); ++second)
        child.play(seconds(1));
    }
  }
}

TEST(Presents, TheWaitingBoxStandsClearOfTheNextButton) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "col_4");
  Player child(play);
  child.tapsNext = false;
  int seen = 0;
  for (int step = 0; step < 90 * 30 && seen < 30; ++step) {
    play.step();
    const auto* next = first<obj_col_cons2_next>();
    const auto* box = first<obj_col_container>([](const auto& container) {
      return container.master && container.type == obj_col_container::Kind::Box && container.animation() == "idle";
    });
    if (!next || !box) {
      // The child plays only while there is nothing to measure. Once the button and an idle box
      // are both there it holds still, so no move of its own ends the idling.
      child.play(1);
      continue;
    }
    ++seen;
    EXPECT_GT(next->box().top - box->box().bottom, 55);
  }
  EXPECT_EQ(seen, 30) << "no box came after the next button";
}

TEST(Presents, AfterThreeSpokenHintsTheFoxOnlyDances) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "col_4");
  play.step(seconds(120));
  // The four are the request that opens the game and three hints. The hints themselves go on, as
  // the count above 5 shows.
  EXPECT_THAT(play.voices(), Contains(StartsWith("colors/to_")).Times(4));
  EXPECT_GT(first<obj_game_control>()->repeatedCount, 5);
}

TEST(Presents, NoContainerComesTwiceInARow) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "col_4");
  Player child(play);
  child.tapsNext = false;
  child.play(seconds(120));
  auto came = play.sounds();
  // What is left is the order in which the containers came in, so two equal neighbours would mean
  // the same one twice running.
  std::erase_if(came, [](const std::string& sound) { return !sound.ends_with("_appears"); });
  EXPECT_EQ(std::set(came.begin(), came.end()).size(), 3u);
  EXPECT_EQ(std::ranges::adjacent_find(came), came.end());
}

TEST(Presents, TheHintHandTakesEachThingByItsMiddleAndStaysInSight) {
  // Orange's animal stands on its feet at its origin, near the bottom of the view.
  for (const char* id : {"col_4", "col_16", "col_34"}) {
    for (const int seed : {1, 2, 3}) {
      SCOPED_TRACE(fmt::format("{}, seed {}", id, seed));
      Play play{{.run = 1, .seed = seed}};
      play.level(Course::Colours, id);
      const auto& shown = play.await<obj_col_rpt4_hand>();
      EXPECT_NEAR(distance(shown.pos, shown.item->box().centre()), 0, 1);
      bool cutOff = false;
      play.until([&] {
        // A box that changes when it is cut to the view has a part outside it. The flag gathers
        // this over the whole show, so one bad frame is enough to fail.
        for (const auto& hand : all<obj_col_rpt4_hand>()) cutOff |= view().intersection(hand.box()) != hand.box();
        return !any<obj_col_rpt4_hand>();
      });
      EXPECT_FALSE(cutOff);
    }
  }
}

TEST(TapColours, AWrongThingGreysAndIsNamedAndAFoundThingCountsOnce) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep1");
  const auto& wrong = choice<obj_col_rpt1_item>(play, false);
  play.tap(wrong);
  play.step(20);
  EXPECT_EQ(wrong.des, 1);
  EXPECT_THAT(play.voices(), Contains("colors/rep1_no_" + getColor_s(wrong.colour)));
  for (int taps = 0; taps < 3; ++taps) play.tap(choice<obj_col_rpt1_item>(play, true));
  EXPECT_THAT(play.analytics("clrs+tap_colors", "tap_task"), ElementsAre("tap_task_<1>_tap_item_<1>,0"));
}

TEST(TapColours, TapsAfterTheThirdFindEndTheTaskOnlyOnce) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep1");
  choice<obj_col_rpt1_item>(play, true);
  for (int round = 0; round < 10; ++round) {
    // Ten rounds of taps over whatever is there could end several tasks if they all counted.
    // Afterwards the game must be at index 1, one task on, with that task's five things out.
    for (auto& thing : all<obj_col_rpt1_item>()) play.tap(thing.box().centre());
  }
  play.step(seconds(8));
  EXPECT_EQ(first<obj_control_repeat1>()->pass.col_ind, 1);
  EXPECT_EQ(count<obj_col_rpt1_item>(), 5);
}

TEST(Brushes, AWrongBrushIsOutOfPlayAndTheRightOnePaintsTheThing) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep2");
  const auto& wrong = choice<obj_col_rpt2_brush>(play, false);
  play.tap(wrong);
  play.step(20);
  // The second tap on the same brush must have no effect, which is why the sound is expected just
  // once.
  play.tap(wrong);
  EXPECT_TRUE(wrong.desv);
  EXPECT_THAT(play.sounds(), Contains(StartsWith("gc_tap_incorrect")).Times(1));
  play.tap(choice<obj_col_rpt2_brush>(play, true));
  const auto& picture = play.await<obj_col_rpt2_item>();
  EXPECT_THAT(std::string(picture.picture().name()),
              StartsWith("spr_col_" + getColor(first<obj_control_col_rpt2>()->pass.colour())));
  EXPECT_NEAR(play.until([&] { return picture.des == 0; }), 60, 2);
}

TEST(Brushes, ThePaintedThingStaysUntilTheNextBrushesCome) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep2");
  play.tap(choice<obj_col_rpt2_brush>(play, true));
  play.await<obj_col_rpt2_item>();
  bool bare = false;
  // The check for a bare table is made inside the wait, so a gap between the painted thing and the
  // new brushes is caught even if it closes again.
  play.until([&] {
    const auto shows = [](const auto& thing) { return thing.alpha > 0; };
    bare |= !any<obj_col_rpt2_item>(shows) && !any<obj_col_rpt2_brush>(shows);
    return count<obj_col_rpt2_brush>([](const auto& brush) { return !brush.painting && brush.alpha == 1; }) == 3;
  });
  EXPECT_FALSE(bare);
  EXPECT_FALSE(any<obj_col_rpt2_item>()) << "the last thing gives way to the new brushes";
}

TEST(Socks, AnOddPairIsPutBack) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep3");
  for (const bool valid : {true, false}) {
    play.tap(choice<obj_col_rpt3_sock>(play, valid));
    play.step(25);
    // The right sock stays chosen. The wrong one chosen after it clears both, so the count goes
    // from 1 back to 0.
    EXPECT_EQ(count<obj_col_rpt3_sock>([](auto& sock) { return sock.sel; }), valid ? 1 : 0);
  }
  EXPECT_EQ(movesMade(), 0);
  play.playUntil([] { return movesMade() == 1; });
}

TEST(Socks, ASockTappedAsItLandsIsChosenAtItsFullSize) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep3");
  auto& sock = choice<obj_col_rpt3_sock>(play, true);
  // Makes sure that the sock is still growing when it is tapped, or the test would prove nothing.
  // The choice must not leave it stuck at the smaller size.
  ASSERT_LT(sock.scale.x, 0.9f);
  play.tap(sock);
  play.step(25);
  EXPECT_TRUE(sock.sel);
  EXPECT_EQ(sock.scale, both(1));
}

TEST(Socks, TheNextSocksDropInBehindTheFlyingPairAndWaitForTheFoxsLaugh) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep3");
  play.playUntil([] { return movesMade() == 1; });
  play.until([] { return any<obj_col_rpt3_msocks>(); });
  bool bare = false;
  bool earlyTap = false;
  const Frames waited = play.until([&] {
    const bool pairShows = any<obj_col_rpt3_msocks>([](const auto& pair) { return pair.alpha > 0; });
    bare |= !pairShows && !any<obj_col_rpt3_sock>();
    // New socks may be on screen beside the flying pair, but one that can be touched while the
    // pair still exists comes too early.
    earlyTap |= any<obj_col_rpt3_msocks>() && any<obj_col_rpt3_sock>([](const auto& sock) { return sock.mt_enable; });
    return any<obj_col_rpt3_sock>([](const auto& sock) { return sock.mt_enable; });
  });
  EXPECT_FALSE(bare);
  EXPECT_FALSE(earlyTap);
  EXPECT_GT(waited, 90) << "the pair flies to the fox, and the fox laughs, before the next task";
  EXPECT_EQ(count<obj_col_rpt3_sock>(), 4);
}

TEST(Socks, EachPairFliesInSightOntoTheFoxsFeetAndOnlyThenIsWorn) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep3");
  const auto& fox = play.await<obj_col_rpt3_fox>();
  const auto& level = *first<obj_control_col_rpt3>();
  for (int pair = 1; pair <= 2; ++pair) {
    const Color asked = kColours[level.pass.colour()].display;
    bool cutOff = false;
    bool wornEarly = false;
    float lastGap = 0;
    play.playUntil([&] {
      for (const auto& flying : all<obj_col_rpt3_msocks>()) {
        // The pair is drawn at shownAt and not at pos, so its box is shifted to match before it is
        // compared with the view.
        const Rect shown = flying.box().moved(flying.shownAt() - flying.pos);
        cutOff |= view().intersection(shown) != shown;
        wornEarly |= fox.socks == asked;
        // Overwritten as long as a pair is flying, so afterwards it holds the gap at the last
        // moment the pair was seen.
        lastGap = distance(flying.shownAt(), fox.feet());
      }
      return fox.socks == asked && movesMade() == pair;
    });
    EXPECT_FALSE(cutOff) << "pair " << pair;
    EXPECT_FALSE(wornEarly) << "pair " << pair;
    EXPECT_LT(lastGap, 12) << "pair " << pair;
  }
}

TEST(Cups, ACupStaysOnlyOnItsOwnSaucer) {
  Play play{{.run = 2}};
  play.level(Course::Colours, "rep4");
  const auto& cup = play.await<obj_col_rpt4_cup>();
  play.drag(cup, first<obj_col_rpt4_plate>([&](auto& plate) { return plate.col != cup.col; })->dropPoint());
  play.step(30);
  EXPECT_EQ(cup.pos, cup.start);
  // A release 79 above the drop point is still near enough. The cup is then set exactly on the
  // point and not left where it was let go.
  play.drag(cup, cup.plate()->dropPoint() - Vec2{0, 79});
  play.step(10);
  EXPECT_TRUE(cup.placed);
  EXPECT_EQ(cup.pos, cup.plate()->dropPoint());
}

}  // namespace
}  // namespace brevik
