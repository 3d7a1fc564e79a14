/*
 * Sails the ship along the route of numbered tiles and checks that the steps lie side by side,
 * that a tile out of turn does nothing, and that the tenth one opens the chest and ends the level.
 */
#include "courses/numbers/maze.hpp"

#include "support/play.hpp"

namespace brevik {
namespace {

obj_numbers_rep7& tileOfStep(int step) {
  return *first<obj_numbers_rep7>([step](const auto& tile) { return tile.countnumb == step; });
}

TEST(Maze, EveryRouteIsConnectedAndEndsTheLevelAfterItsTenthTile) {
  // The route depends on the seed, so several are tried.
  for (int seed = 1; seed <= 8; ++seed) {
    Play play{{.run = 2, .seed = seed}};
    play.level(Course::Numbers, "repnumbers7");
    const auto& ship = play.await<obj_ship_rep7>();
    EXPECT_EQ(count<obj_numbers_rep7>(), 26);
    for (int step = 1; step <= 10; ++step) {
      // A tap while the ship is sailing is ignored, so each step waits for it to rest.
      play.until([&] { return !ship.busy; });
      if (step > 1) {
        EXPECT_NEAR(distance(ship.pos, tileOfStep(step).pos), 120, 0.01) << seed;
      }
      play.tap(tileOfStep(step));
    }
    EXPECT_THAT(play.analytics("dig+maze", "tap_digit"), SizeIs(10));
    // The chest stays shut while the ship is still on its way in, and is open before the level goes.
    const auto& sea = *first<obj_bg_rep7>();
    EXPECT_EQ(sea.animation(), "idle");
    play.until([&] { return !ship.busy; });
    EXPECT_EQ(sea.animation(), "open");
    EXPECT_NEAR(play.until([] { return shared().cur_game == 17; }), 30, 2);
  }
}

TEST(Maze, OnlyTheNextTileMovesAShipAtRest) {
  Play play;
  play.level(Course::Numbers, "repnumbers7");
  const auto& ship = play.await<obj_ship_rep7>();
  // Step 0 marks a tile that is not on the route.
  const auto& stray = tileOfStep(0);
  for (int taps = 0; taps < 3; ++taps) play.tap(stray);
  EXPECT_EQ(stray.pos - stray.start, Vec2(0, 90));
  play.tap(tileOfStep(2));
  EXPECT_EQ(ship.curr_num, 0);
  play.await<obj_tapHand>();
  play.tap(tileOfStep(1));
  // This tap comes while the ship is still on its way to the first tile, so only one report is
  // sent.
  play.tap(tileOfStep(2));
  EXPECT_THAT(play.analytics("dig+maze", "tap_digit"), ElementsAre("tap_digit_item_<1>,1"));
}

}  // namespace
}  // namespace brevik
