// The nine games of the shapes course.
#include <set>

#include "courses/shapes/big_and_small.hpp"
#include "courses/shapes/boards.hpp"
#include "courses/shapes/build_rocket.hpp"
#include "courses/shapes/fill_car.hpp"
#include "courses/shapes/find_shapes.hpp"
#include "courses/shapes/load_rockets.hpp"
#include "courses/shapes/match_pairs.hpp"
#include "courses/shapes/trace.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

// One row per game: the level id, the event name that goes after "shape+", the first and last move
// keys expected by the time the goal is reached, and the loop count sent when the next button is
// tapped.
struct GameReport {
  const char* id;
  std::string event;
  const char* firstKey;
  const char* lastKey;  ///< before the next button
  // Expected loop report if no further move follows the goal. A move made after it adds one, so
  // the 2 of repshapes3 would then be 3.
  int loops;
};

const GameReport kGames[] = {{"repshapes1", "fill_car", "move_item_<1>", "move_item_<3>", 1},
                             {"repshapes2", "tap_1", "tap_task_<1>_item_<1>", "tap_task_<1>_item_<3>", 1},
                             {"repshapes3", "big_small", "move_task_<1>_item_<1>", "move_task_<3>_item_<2>", 2},
                             {"repshapes4", "match_shapes", "match_item_<1>", "match_item_<3>", 1},
                             {"repshapes5", "tap_2", "tap_task_<1>_item_<1>", "tap_task_<1>_item_<3>", 1},
                             {"repshapes6", "rocket_1", "move_item_<1>", "move_item_<2>", 1},
                             {"repshapes7", "rocket_2", "move_item_<1>", "move_item_<6>", 1},
                             {"repshapes8", "shape_draw", "item_<1>", "item_<3>", 1},
                             {"repshapes9", "shape_find", "match_task_<1>_item_<1>", "match_task_<3>_item_<3>", 1}};

// Reads the counter of the running level, so a ShapesLevel must exist. It counts moves, not the
// rounds of the loop report: three right answers in repshapes2 give 3 here but "loop,1" in the
// report.
int movesMade() { return first<ShapesLevel>()->loop_cnt; }

// Picks the first answer of the wanted kind that is neither md nor destr. One must be on the
// board, because the pointer is dereferenced at once.
BoardAnswer& answer(bool right) {
  return *first<BoardAnswer>([right](const BoardAnswer& it) { return it.target == right && !it.md && !it.destr; });
}

// Plays each game to its goal, compares the first and last move keys, then leaves it alone for 40
// seconds and taps the next button. The keys are read before that tap, so nothing it reports can
// become the last key.
TEST(ShapesGames, EachReportsItsMovesAndFallsSilentOnceItsNextButtonShows) {
  for (const auto& [id, event, firstKey, lastKey, loops] : kGames) {
    SCOPED_TRACE(id);
    Play play{{.run = 2}};
    play.level(Course::Shapes, id);
    play.playUntil(goalReached);
    // The first four characters of the first key, such as "move" or "tap_", pick the move reports
    // out of the event's other reports.
    const auto keys = play.analytics("shape+" + event, std::string_view(firstKey, 4));
    ASSERT_THAT(keys, Not(IsEmpty()));
    EXPECT_EQ(keys.front(), fmt::format("{},0", firstKey));
    EXPECT_EQ(keys.back(), fmt::format("{},0", lastKey));

    // A move under way at the goal may still land after the finger is lifted. Comparing the
    // counter before and after the wait tells whether it did, and the bool then adds 0 or 1 to the
    // expected loop count.
    const int moves = movesMade();
    play.up(0);
    play.step(seconds(40));
    EXPECT_FALSE(shared().help);
    const bool playedOn = movesMade() > moves;
    play.tap(*first<obj_col_btnNext>());
    EXPECT_THAT(play.analytics("shape+" + event, "loop"), ElementsAre(fmt::format("loop,{}", loops + playedOn)));
  }
}

// The expected number of moves is run - 1: none in run 1, where the hand just shows the way, and
// one in run 2, where the first hand makes the move and later hands within the 45 seconds make no
// more.
TEST(ShapesGames, OnlyTheFirstHandOfALaterRunMakesTheMove) {
  for (const GameReport& game : kGames) {
    for (const int run : {1, 2}) {
      SCOPED_TRACE(fmt::format("{} run {}", game.id, run));
      Play play{{.run = run}};
      play.level(Course::Shapes, game.id);
      const Frames waited = play.until([] { return any<obj_col_rpt1_hand>() || any<obj_col_rpt4_hand>(); });
      // Both sides are bools, so this demands a hand within five seconds in run 1 and a longer
      // wait in run 2.
      EXPECT_EQ(waited < seconds(5), run == 1);
      play.step(seconds(45));
      const auto* brush = first<obj_kist>();
      // The drawing game has a brush, whose progress along the path stands in for the move
      // counter. Any progress counts as 1, to match run - 1.
      EXPECT_EQ(brush ? int(brush->point > 0) : movesMade(), run - 1);
    }
  }
}

// Three draws must fill the set with three different shapes, which it lists alphabetically
// whatever the order of dealing. The previous shape is kept across rounds, so the last of one
// round is also compared with the first of the next.
TEST(ShapesGames, ACycleDealsEveryShapeOnceAndNoneTwiceInARow) {
  Play play;
  ShapeCycle cycle{3};
  std::string previous;
  for (int round = 0; round < 30; ++round) {
    std::set<std::string> dealt;
    for (int i = 0; i < 3; ++i) {
      const std::string shape = cycle.next();
      // The exchange stores the new shape and returns the one before it, so both are compared in
      // one step.
      EXPECT_NE(std::exchange(previous, shape), shape);
      dealt.insert(shape);
    }
    EXPECT_THAT(dealt, ElementsAre("circle", "square", "triangle"));
  }
}

TEST(ShapesGames, AShapeInTheWrongPlaceGlidesHomeAndCountsNothing) {
  using Mistake = std::pair<const ShapesPiece*, Vec2>;
  // Each entry finds its piece and its wrong place by looking up live objects, so it is a function
  // to be called once the level is loaded and not a ready pair.
  const std::pair<const char*, Mistake (*)()> kMistakes[] = {
      {"repshapes1",
       [] {
         return Mistake{first<item_repeat1>([](auto& it) { return !it.target; }), first<car_repeat1>()->pos};
       }},
      {"repshapes3",
       [] {
         const auto* big = first<item_repeat3>([](auto& it) { return it.owner->big; });
         return Mistake{big, first<animal_repeat3>([](auto& it) { return !it.big; })->pos};
       }},
      {"repshapes4",
       [] {
         return Mistake{first<item_repeat4>(), {587, 150}};
       }},
      {"repshapes6",
       [] {
         return Mistake{first<item_repeat6>([](auto& it) { return !it.busy && !it.target; }), {513, 294}};
       }},
      {"repshapes7", [] {
         return Mistake{first<item_repeat7>(), {560, 20}};
       }}};
  for (const auto& [id, mistake] : kMistakes) {
    SCOPED_TRACE(id);
    Play play{{.run = 2}};
    play.level(Course::Shapes, id);
    // Gives the pieces two seconds to arrive before one is chosen and dragged.
    play.step(seconds(2));
    const auto [piece, place] = mistake();
    play.drag(*piece, place);
    play.step(seconds(2));
    ASSERT_EQ(movesMade(), 0);
    // A piece counts as home within 11 units of its start, so it need not rest on the exact spot.
    EXPECT_LT(distance(piece->pos, piece->start), 11);
    EXPECT_THAT(play.sounds(), Contains(testing::HasSubstr("gc_drag_fail")));
  }
}

// The shape is taken before the car waits, so the car arrives while a finger is down and the hint
// timer stays stopped. Lifting the finger has to start it within two frames, or the child would
// get no more hints.
TEST(FillCar, HintsGoOnAfterAShapeWasHeldWhileTheCarDroveIn) {
  Play play{{.run = 2}};
  play.level(Course::Shapes, "repshapes1");
  const auto& game = play.await<obj_control_shapes_repeat1>();
  ASSERT_FALSE(game.carWaits());
  play.down(0, first<item_repeat1>()->pos);
  play.until([&] { return game.carWaits(); });
  ASSERT_FALSE(game.hintTimer.running());
  play.up(0);
  play.step(2);
  EXPECT_TRUE(game.hintTimer.running());
}

TEST(BoardGames, AWrongAnswerTurnsGreyAndEachRightOnePaintsAPart) {
  Play play{{.run = 2}};
  play.level(Course::Shapes, "repshapes2");
  const auto& game = play.await<obj_control_shapes_repeat2>();
  play.tap(answer(true));
  // A tap in the very first moments must be ignored, so the same kind of answer is tried again
  // after a second.
  EXPECT_EQ(movesMade(), 0) << "it is still fading in";
  play.step(seconds(1));
  play.tap(answer(false));
  // The lookup runs afresh and has to find the answer just tapped, which works as long as a wrong
  // tap sets neither md nor destr.
  EXPECT_TRUE(answer(false).tap_incorect);
  EXPECT_EQ(movesMade(), 0);
  // The painted parts go through 1, 2 and 3 and then back to 0 for the next board, by which time
  // three moves are counted.
  for (const int painted : {1, 2, 3, 0}) play.playUntil([&] { return game.slot_kill == painted; });
  EXPECT_EQ(movesMade(), 3);
}

// The fox is tapped 30 frames after the third move, so that it is speaking when the goal comes.
// Three answers on the board and a resting fox five seconds after it fell quiet show that the
// finished board was exchanged.
TEST(BoardGames, ABoardFinishedWhileTheFoxSpeaksIsStillLowered) {
  Play play{{.run = 2}};
  play.level(Course::Shapes, "repshapes5");
  play.playUntil([] { return movesMade() == 3; });
  play.step(30);
  const auto& fox = *first<ShapesLevel>()->cha;
  play.tap(fox);
  ASSERT_TRUE(fox.speaking());
  play.until(goalReached, seconds(3));
  play.until([&] { return fox.resting(); });
  play.step(seconds(5));
  EXPECT_EQ(count<BoardAnswer>(), 3);
  EXPECT_TRUE(fox.resting());
}

TEST(BoardGames, TheRightAnswerMovesAboutTheRow) {
  for (const char* id : {"repshapes2", "repshapes5"}) {
    SCOPED_TRACE(id);
    Play play{{.run = 2}};
    play.level(Course::Shapes, id);
    Player player{play};
    // Without this the player would leave by the next button at the goal, before the nine moves
    // are made.
    player.tapsNext = false;
    std::set<float> places;
    // The frame budget ends the loop if the game gets stuck; the assertion on nine moves then
    // fails instead of the test running forever.
    for (Frames left = seconds(200); left > 0 && movesMade() < 9; --left) {
      // An answer already on its way out is passed over, so its position is not counted as another
      // place.
      if (const auto* right = first<BoardAnswer>([](const BoardAnswer& it) { return it.target && !it.destr; })) {
        places.insert(right->pos.x);
      }
      player.step();
    }
    ASSERT_EQ(movesMade(), 9);
    EXPECT_THAT(places, SizeIs(testing::Gt(1)));
  }
}

TEST(BigAndSmall, TheAnimalIsSeenHoldingTheShapeItTakes) {
  Play play{{.run = 2}};
  play.level(Course::Shapes, "repshapes3");
  play.until([] { return first<item_repeat3>()->alpha == 1; });
  const auto& shape = *first<item_repeat3>();
  const auto& animal = *shape.owner;
  play.down(0, shape.pos);
  play.step();
  play.move(0, animal.pos);
  play.until([&] { return shape.busy && !shape.moving(); }, 30_frames);
  // It stays in the animal's arms for a moment, long enough to be seen there.
  play.step(20_frames);
  EXPECT_EQ(shape.alpha, 1);
  // A smaller depth is drawn later, so the shape lies in front of the animal and is not hidden
  // behind it.
  EXPECT_LT(shape.depth, animal.depth);
  EXPECT_LT(distance(shape.pos, animal.pos), 100);
}

TEST(MatchShapes, TwinsBurstWhereTheyStandAndTheFoxLetsThemShine) {
  Play play{{.run = 2}};
  play.level(Course::Shapes, "repshapes4");
  play.awaitSilence();
  play.until([] { return first<item_repeat4>()->alpha == 1; });
  const auto& fox = *first<ShapesFox>();
  auto& shape = *first<item_repeat4>();
  // Copied now, because both twins are gone once they burst.
  const Vec2 twinAt = shape.twin()->pos;
  play.down(0, shape.pos);
  play.step();
  // Brought in from above and to the left, so that the two only just touch.
  play.move(0, twinAt + Vec2{-90, -90});
  play.until([] { return count<item_repeat4>() == 4; }, 30_frames);
  ASSERT_EQ(count<repeat4_boom>(), 2);
  EXPECT_TRUE(any<repeat4_boom>([&](const repeat4_boom& boom) { return boom.pos == twinAt; }));
  EXPECT_TRUE(any<repeat4_boom>([&](const repeat4_boom& boom) { return distance(boom.pos, twinAt) > 50; }))
      << "the one brought bursts where the finger left it";
  for (const auto& boom : all<repeat4_boom>()) EXPECT_EQ(boom.scale, both(0.85f));
  play.up(0);
  play.until([] { return !any<repeat4_boom>(); }, 60_frames);

  bool cheered = false;
  // The flag gathers over the frames, so even a short cheer is caught. The wait lasts until the
  // next button shows and six new shapes are dealt, which takes in both the pairs and the end of
  // the round.
  play.playUntil([&] {
    cheered |= fox.animation().starts_with("happy");
    return any<obj_shapes_repeat4_next>() && count<item_repeat4>() == 6;
  });
  EXPECT_FALSE(cheered) << "no hop for a pair, nor a dance for a round";
}

// The tray is dealt differently from seed to seed, so eight seeds are tried. Pieces marked busy
// are left out, and the four that remain are compared in six pairs.
TEST(BuildRocket, EveryTrayPieceIsWideEnoughToTakeAndClearOfItsNeighbours) {
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Play play{{.run = 2, .seed = seed}};
    play.level(Course::Shapes, "repshapes6");
    play.step();
    std::vector<Rect> tray;
    for (const auto& piece : all<item_repeat6>()) {
      if (piece.busy) continue;
      // The picture's size is multiplied by scale.x in both directions, which holds for pieces
      // scaled evenly.
      const Vec2 size = Vec2{piece.picture().width(), piece.picture().height()} * piece.scale.x;
      EXPECT_GE(size.x, 58) << piece.name;
      tray.push_back(Rect::around(piece.pos, size));
    }
    ASSERT_THAT(tray, SizeIs(4));
    for (size_t i = 0; i < tray.size(); ++i) {
      for (size_t j = i + 1; j < tray.size(); ++j) EXPECT_FALSE(tray[i].overlaps(tray[j]));
    }
  }
}

TEST(LoadRockets, ANewShapeLeavesTheSlotOfADraggedOneFree) {
  for (int seed = 1; seed <= 6; ++seed) {
    Play play{{.run = 2, .seed = seed}};
    play.level(Course::Shapes, "repshapes7");
    play.playUntil([] { return count<item_repeat7>() == 2; });
    // Lifts finger 0, which the player may still have down, before finger 1 takes the shape.
    play.up(0);
    play.down(1, first<item_repeat7>()->pos);
    play.step();
    play.move(1, {150, 40});
    play.until([] { return count<item_repeat7>() == 3; });
    std::set<float> slots;
    // Homes are compared and not positions, since the dragged shape is away from its slot but
    // still owns it. Three different values mean that the new shape did not take that slot.
    for (const auto& shape : all<item_repeat7>()) slots.insert(shape.start.x);
    EXPECT_THAT(slots, SizeIs(3));
  }
}

TEST(LoadRockets, ALaunchingRocketNeverTouchesAWaitingShape) {
  // Samples the shape's box every 3 units and reports a touch where both precise masks cover the
  // same point. The boxes alone would overlap even where the pictures are transparent.
  const auto touching = [](const rocket_repeat7& rocket, const item_repeat7& shape) {
    const Rect area = shape.box();
    for (float y = area.top; y <= area.bottom; y += 3) {
      for (float x = area.left; x <= area.right; x += 3) {
        if (shape.covers({x, y}, Mask::Precise) && rocket.covers({x, y}, Mask::Precise)) return true;
      }
    }
    return false;
  };
  for (int seed = 1; seed <= 3; ++seed) {
    Play play{{.run = 2, .seed = seed}};
    play.level(Course::Shapes, "repshapes7");
    int launchFrames = 0;
    play.playUntil([&] {
      for (const auto& rocket : all<rocket_repeat7>()) {
        if (!rocket.playing("action")) continue;
        ++launchFrames;
        for (const auto& shape : all<item_repeat7>()) {
          // Shapes being carried, moving or already taken may cross a rocket; the rule is for
          // those that wait.
          if (shape.busy || shape.md || shape.moving()) continue;
          EXPECT_FALSE(touching(rocket, shape)) << "seed " << seed << ", the rocket of column " << rocket.start.x
                                                << " at frame " << rocket.frame << " of its launch";
        }
      }
      return movesMade() >= 9;
    });
    // Guards against a test that passes because no launch was seen. Two rockets launching at once
    // count twice in a frame.
    EXPECT_GT(launchFrames, 200);
  }
}

// The y axis points down, so 140 above the rocket's position is the nose, where nothing happens in
// five frames, and 90 above it is the window, which takes the shape within two.
TEST(LoadRockets, AShapeGoesInThroughTheWindowNotTheNose) {
  Play play{{.run = 2}};
  play.level(Course::Shapes, "repshapes7");
  play.until([] { return first<item_repeat7>()->alpha == 1; });
  const auto& shape = *first<item_repeat7>();
  const auto& rocket = *shape.rocket;
  play.down(0, shape.pos);
  play.step();
  play.move(0, rocket.pos - Vec2{0, 140});
  play.step(5);
  EXPECT_FALSE(rocket.placed);
  play.move(0, rocket.pos - Vec2{0, 90});
  play.step(2);
  EXPECT_TRUE(rocket.placed);
}

TEST(LoadRockets, TheFirstHandWaitsForTheShapesToShow) {
  Play play{{.run = 1}};
  play.level(Course::Shapes, "repshapes7");
  play.until([] { return any<obj_col_rpt4_hand>(); });
  for (const auto& shape : all<item_repeat7>()) EXPECT_EQ(shape.alpha, 1);
}

// The points form a closed ring. A turn of more than 30 degrees between the direction into a point
// and the direction out of it makes a corner, and the indices found in rising order must equal the
// listed ones.
TEST(Trace, EveryPathTurnsAtItsCornersAndLiesOnItsFillingsEdge) {
  Play play;
  play.level(Course::Shapes, "repshapes8");
  for (const std::string_view shape : kShapes) {
    const auto [points, corners] = tracingPath(shape);
    const Picture filling = sprite(fmt::format("spr_shape_{}2", shape));
    std::vector<int> turns;
    const int size = int(points.size());
    for (int i = 0; i < size; ++i) {
      const Vec2 next = points[(i + 1) % size];
      const float turn =
          angleDifference(directionTo(points[(i + size - 1) % size], points[i]), directionTo(points[i], next));
      if (turn > 30) turns.push_back(i);
      EXPECT_LT(distance(points[i], next), 50) << shape << i;
      EXPECT_TRUE(filling.solidAt(points[i] - roomCentre())) << shape << i;
      // Moving a point 6 percent away from the centre must leave the filling, so a point 200 units
      // out is tested again at 212. With the check before it, this pins the path to the edge.
      EXPECT_FALSE(filling.solidAt((points[i] - roomCentre()) * 1.06f)) << shape << i;
    }
    EXPECT_EQ(turns, corners) << shape;
  }
}

// A drag far off the path moves the brush on by one point at most. Then two strokes with a lift
// between them must join up: the second begins at the point where the first ended.
TEST(Trace, TheBrushKeepsToTheContourAndGoesOnAfterALift) {
  Play play{{.run = 2}};
  play.level(Course::Shapes, "repshapes8");
  const auto& brush = play.await<obj_kist>();
  play.drag(brush.pos, {20, 20});
  EXPECT_LE(brush.point, 1);
  for (const int stop : {3, 6}) {
    play.step(10);
    play.down(0, brush.pos);
    // The finger goes no further than points[stop - 1], yet the brush ends on points[stop]. For
    // stop 3 the finger last touches points[2] and the brush rests on points[3].
    for (int i = brush.point; i < stop; ++i) {
      play.step();
      play.move(0, brush.path.points[i]);
    }
    play.step(10);
    play.up(0);
    play.step(10);
    EXPECT_EQ(brush.point, stop);
    EXPECT_LT(distance(brush.pos, brush.path.points[stop]), 1);
  }
}

TEST(FindShapes, AFoundObjectCountsOnceAndTheCircleComesFirstOfSeven) {
  Play play{{.run = 2}};
  play.level(Course::Shapes, "repshapes9");
  play.tap({242, 125});
  play.tap({242, 125});
  play.tap({600, 150});
  EXPECT_THAT(play.analytics("shape+shape_find", "match_task"), ElementsAre("match_task_<1>_item_<1>,0"));
  EXPECT_FALSE(any<ShapesEffect>()) << "a find is marked by its white rim alone";

  std::set<std::string> scenes;
  Player player{play};
  player.tapsNext = false;
  // The finds come three to a scene, so 21 of them fill seven scenes, and seven different names
  // mean that no scene came twice.
  for (Frames left = seconds(300); left > 0 && movesMade() < 21; --left) {
    scenes.emplace(first<bg_repeat9>()->picture().name());
    player.step();
  }
  EXPECT_THAT(scenes, SizeIs(7));
}

}  // namespace
}  // namespace brevik
