/*
 * Plays the number lessons, the counting games and the two movies of the course, and checks the
 * lines spoken, the reports sent and what the child's finger can do. A test opens a level, lets
 * the built-in player bring it to the moment of interest, then either touches the screen itself or
 * plays the rest out. Spoken lines and reports gather in the play as events, which the tests read
 * back in the order they came.
 */
#include "courses/numbers/clean_digit.hpp"
#include "courses/numbers/count_items.hpp"
#include "courses/numbers/crabs.hpp"
#include "courses/numbers/load_boat.hpp"
#include "courses/numbers/pearls.hpp"
#include "courses/numbers/starfish.hpp"
#include "engine/gfx/graphics.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

// Gives the spoken lines that begin with the prefix, in order and with the prefix cut off:
// "numbers/counting_3_1" becomes "1" for "numbers/counting_3_". The closing underscore matters, as
// "numbers/counting_1" would also match the lines of 10.
Play::Texts linesStarting(const Play& play, std::string_view prefix) {
  Play::Texts ends;
  for (const auto& line : play.voices()) {
    if (line.starts_with(prefix)) ends.push_back(line.substr(prefix.size()));
  }
  return ends;
}

// Remembers the room it starts in and stops at the first change, so the level must already be open
// when this is called.
void playOut(Play& play) {
  const Room room = currentRoom();
  play.playUntil([room] { return currentRoom() != room; });
}

// The built-in player does the work of the tools that come before. A tool can exist before it is
// ready, hence the check of both its job and `init`.
obj_lastik& awaitTool(Play& play, obj_main::Stage job) {
  const auto ready = [job](const obj_lastik& tool) { return tool.job == job && tool.init; };
  play.playUntil([&] { return any<obj_lastik>(ready); });
  return *first<obj_lastik>(ready);
}

TEST(LearnNumber, StrokesLiftThePenOnlyWhereTheToolsJump) {
  Play play;
  for (int n = 0; n <= 20; ++n) {
    const auto path = strokePath(std::to_string(n));
    std::vector<int> gaps, expected;
    for (int i = 0; i + 1 < std::ssize(path); ++i) {
      // Neighbouring points 60 or more apart are a jump, noted by the index of the point before
      // it.
      if (distance(path[i], path[i + 1]) >= 60) gaps.push_back(i);
    }
    // The first digit of a two-digit number takes points 0 to 11, so the jump to the second
    // follows point 11. A 4 has a jump within itself as well: 4 alone gives 19, 14 gives 11 and
    // 22, and 7 gives none.
    if (n >= 10) expected.push_back(11);
    if (n == 4 || n == 14) expected.push_back(n == 4 ? 19 : 22);
    EXPECT_EQ(gaps, expected) << n;
  }
}

TEST(LearnNumber, EachNumberSaysItsOwnLinesCountsAndReports) {
  const struct {
    int n;
    Play::Texts own, counted;
  } cases[] = {{0, {"1", "2", "3", "4", "5"}, {}}, {3, {"1", "2", "3", "4", "5", "6"}, {"1", "2"}}};
  // Counting stops one short of the number, since the third animal gets the number's own line, the
  // one ending in 6; 0 has nothing to count.
  for (const auto& [n, own, counted] : cases) {
    Play play;
    play.level(Course::Numbers, fmt::format("numbers{}", n));
    playOut(play);
    EXPECT_EQ(currentRoom(), Room::rm_trans);
    EXPECT_EQ(linesStarting(play, fmt::format("numbers/counting_{}_", n)), own);
    EXPECT_EQ(linesStarting(play, "numbers/counting_count_"), counted);
    EXPECT_THAT(play.analytics(fmt::format("dig+<{}>", n)),
                testing::IsSupersetOf(
                    {"tap_dig,0", "broom,0", "brush,0", "towel,0", "move_first_animal,0", "move_last_animal,0"}));
  }
}

TEST(LearnNumber, TheHintHandLandsOnEveryNumber) {
  Play play{{.run = 1, .voices = false, .build = Build::Desktop}};
  for (int n = 0; n <= 20; ++n) {
    play.level(Course::Numbers, fmt::format("numbers{}", n));
    const Vec2 spot = play.await<obj_tapHand>().start;
    EXPECT_TRUE(first<obj_num>()->covers(spot, Mask::Precise)) << n;
  }
}

TEST(LearnNumber, ATapOnTheNumberTakesTheHintHandAway) {
  Play play{{.run = 1, .voices = false}};
  play.level(Course::Numbers, "numbers3");
  play.await<obj_tapHand>();
  play.step(5);
  play.tap(*first<obj_num>());
  EXPECT_FALSE(any<obj_tapHand>());
}

TEST(LearnNumber, TheFoxInWaterOrBoatBlendsIntoItsCheerOnlyFromItsWaitingPose) {
  const struct {
    int n;
    std::string_view speech, waiting;
  } foxes[] = {{7, "speak_1_1_water", "idle_2_water"}, {0, "speak_2_1_boat", "idle_board_boat"}};
  for (const auto& [n, speech, waiting] : foxes) {
    for (const bool waited : {false, true}) {
      Play play;
      play.level(Course::Numbers, fmt::format("numbers{}", n));
      auto& fox = play.await<obj_fox_numbers>();
      const std::string_view before = waited ? waiting : speech;
      play.until([&] { return fox.playing(before); }, seconds(300));
      play.step(40);
      ASSERT_TRUE(fox.playing(before)) << n;
      play.tap(*first<obj_num>());
      // Eight frames after the tap the blend, if there is one, is still under way.
      play.step(8);
      // The same skeleton, never posed, shows the cheer with no blend.
      Skeleton unblended(fox.picture().art().skeleton);
      unblended.play(fox.animation());
      // Both skeletons are posed at the same frame of the same animation, so a bone can differ
      // only through the blend.
      const auto& blended = fox.skeleton()->pose(fox.frame).bones;
      const auto& plain = unblended.pose(fox.frame).bones;
      float apart = 0;
      for (size_t bone = 0; bone < plain.size(); ++bone) {
        apart = std::max(apart, distance(blended[bone].offset, plain[bone].offset));
      }
      // The furthest bone decides, with 0.01 left for rounding: it must be apart after the waiting
      // pose and must not be after speech.
      EXPECT_EQ(apart > 0.01f, waited) << n << (waited ? " waiting" : " speaking");
    }
  }
}

TEST(LearnNumber, AFingerFarAheadSkipsNoPoints) {
  Play play;
  play.level(Course::Numbers, "numbers7");
  auto& broom = awaitTool(play, obj_main::kBroom);
  const auto& path = first<obj_main>()->path;
  play.down(0, broom.pos);
  play.step();
  // The finger leaps from the broom to the end of the path in one move. After 60 frames the broom
  // may have passed one point at most, and most of the dirt still lies there.
  play.move(0, path.back());
  play.step(60);
  EXPECT_LE(broom.point, 1);
  EXPECT_GT(count<obj_leaf>(), 100);
}

TEST(LearnNumber, WithVoicesOffEveryToolStillGetsItsHint) {
  Play play{{.run = 1, .voices = false}};
  play.level(Course::Numbers, "numbers1");
  // The place is copied now, because the hint has to start where the brush stood when it was
  // handed over.
  const Vec2 brush = awaitTool(play, obj_main::kBrush).pos;
  EXPECT_FALSE(any<obj_leaf>());
  play.until([] { return any<obj_tapHand_path>(); }, seconds(10));
  EXPECT_EQ(first<obj_tapHand_path>()->start, brush);
}

TEST(LearnNumber, LostSurfacesKeepWhatWasCleaned) {
  // The window has the size of the room, so a point of the path is also the pixel to read from the
  // shot.
  Play play{{.run = 1, .voices = false, .window = {1024, 512}, .render = true}};
  play.level(Course::Numbers, "numbers7");
  for (const auto job : {obj_main::kBrush, obj_main::kTowel}) {
    awaitTool(play, job);
    const auto path = first<obj_main>()->path;
    const auto patchAt = [&](Vec2 at) {
      const Image shot = play.shot();
      const int channel = job == obj_main::kBrush ? 1 : 2;  // dirt takes the yellow's green, water adds blue
      int sum = 0;
      // Averages one colour channel over 20 pixels in a row, with four bytes to a pixel, so that a
      // single odd pixel does not decide.
      for (int x = -10; x < 10; ++x) sum += shot.pixels[(int(at.y) * shot.width + int(at.x) + x) * 4 + channel];
      return sum / 20;
    };
    play.down(0, path[0]);
    // The finger stops at point 8, which leaves point 1 cleaned and point 13 untouched for the
    // comparison.
    for (int i = 0; i <= 8; ++i) {
      play.step(4);
      play.move(0, path[i]);
    }
    play.step(20);
    play.up(0);
    play.step(2);
    const int cleaned = patchAt(path[1]), untouched = patchAt(path[13]);
    // Throws away the off-screen surfaces, so the cleaned strip has to be drawn again from what
    // the game remembers.
    graphics().discardSurfaces();
    play.step(2);
    // The two patches have to differ clearly first, or finding them unchanged afterwards would
    // prove nothing.
    EXPECT_GT(std::abs(cleaned - untouched), 30);
    EXPECT_NEAR(patchAt(path[1]), cleaned, 8);
    EXPECT_NEAR(patchAt(path[13]), untouched, 8);
  }
}

TEST(LearnNumber, TheBoatTakesAnAnimalFromAFingerThatStaysDownAndHintsGoOn) {
  Play play;
  play.level(Course::Numbers, "numbers2");
  play.playUntil([] { return any<obj_num_animal>(); });
  play.down(0, first<obj_num_animal>()->pos);
  play.step();
  // The finger is not lifted after this, yet the animal has to count as aboard and the hint for
  // the next one has to come.
  play.move(0, {650, 285});
  play.until([] { return any<obj_dragHand>(); }, seconds(10));
  EXPECT_EQ(first<obj_control_learn3>()->cnt, 1);
}

TEST(CountItems, OnlyTheRightCardAnswersAndOnlyOnce) {
  Play play;
  play.level(Course::Numbers, "repnumbers1");
  auto& scene = play.await<obj_bg_num_rep1>();
  play.awaitSilence();
  // The cards stand at x 400, 600 and 800 for modes 1 to 3. The wrong one below is the next in the
  // circle: mode 1 taps 600, mode 3 goes round to 400.
  const Vec2 right{200 + 200 * scene.mode, 420};
  play.tap({200 + 200 * (scene.mode % 3 + 1), 420});
  EXPECT_FALSE(scene.busy);
  play.tap({90, 400});
  play.step(2);
  EXPECT_THAT(play.voices(), SizeIs(2)) << "the fox asks again";
  play.tap(right);
  play.step(10);
  // The answer has been taken, so a second tap on the same card must not send a second report.
  play.tap(right);
  EXPECT_THAT(play.analytics("dig+count_items", "tap_digit"), SizeIs(1));
  playOut(play);
  EXPECT_THAT(play.analytics("dig+count_items", "tap_digit"), SizeIs(6));
}

TEST(Crabs, AFullStoneTakesNoMoreAndThePraiseComesOnce) {
  Play play;
  play.level(Course::Numbers, "repnumbers2");
  const auto free = [](const obj_krabs& crab) { return !crab.busy; };
  // Both crabs are carried to the same stone, which has room for one, so the second must be turned
  // away without a report.
  for (int tries = 0; tries < 2; ++tries) {
    play.until([&] { return any<obj_krabs>(free); });
    play.down(0, {512, 445});
    play.step();
    play.move(0, {145, 330});
    play.step(2);
    play.up(0);
    play.step(30);
  }
  EXPECT_THAT(play.analytics("dig+crab", "fill_stone"), ElementsAre("fill_stone_1,0"));
  play.playUntil([] { return first<obj_control_numbers_repeat2>()->finish; });
  // The stone is touched once more after the finish, which must not bring the praise again.
  play.tap({145, 233});
  EXPECT_THAT(linesStarting(play, "numbers/insp"), SizeIs(1));
}

TEST(Crabs, EachRockStandsApartAndHoldsItsSeatedCrabs) {
  Play play;
  play.level(Course::Numbers, "repnumbers2");
  play.await<obj_krabs>();
  play.step(2);
  for (auto& stone : all<obj_kamni>()) {
    // The number of seated crabs is set by hand to ask for each seat in turn: a rock for three
    // gives its places with 0, 1 and 2 taken. It must stay below `ind`, as a full rock has no
    // place to give.
    for (stone.taken = 0; stone.taken < stone.ind; ++stone.taken) {
      const Vec2 feet = *stone.freePlace() + Vec2{0, 40};
      EXPECT_TRUE(stone.covers(feet)) << "a crab on rock " << stone.ind << " would stand on the water";
    }
    stone.taken = 0;
  }
  // Tries a grid of points 4 apart over the whole room; none may lie on two rocks.
  for (float x = 0; x < 1024; x += 4) {
    for (float y = 0; y < 512; y += 4) {
      EXPECT_LE(count<obj_kamni>([&](const obj_kamni& stone) { return stone.covers({x, y}); }), 1) << x << "," << y;
    }
  }
}

TEST(Starfish, AThirdCardWaitsAndEachPairCountsOnce) {
  Play play;
  play.level(Course::Numbers, "repnumbers3");
  play.step(90);
  for (const int x : {160, 400, 640}) play.tap({x, 390});
  // Two cards are already open when the third is tapped, so that one stays closed.
  EXPECT_EQ(count<obj_zvezda_rep3>([](const auto& card) { return card.busy; }), 2);
  play.playUntil([] { return !any<obj_zvezda_rep3>(); });
  play.step(2);
  EXPECT_TRUE(first<obj_bg_num_rep3>()->playing("happy")) << "the praise comes over the starfish, not an empty seabed";
  playOut(play);
  EXPECT_THAT(play.analytics("dig+star", "find_match"), SizeIs(4));
}

TEST(Starfish, AHintNeverPointsAtAPairThatIsFadingAway) {
  Play play;
  play.level(Course::Numbers, "repnumbers3");
  auto& table = play.await<obj_control_numbers_repeat3>();
  const auto matched = [](const obj_zvezda_rep3& card) { return card.del; };
  // Cuts the wait for a hint to one frame and steps past it, so the hint comes while the cards are
  // in the state under test.
  const auto hintNow = [&] {
    table.hintTimer.start(1_frames);
    play.step(2);
  };
  // One pair is found but still fading on the table, and other cards remain that a hint may point
  // at.
  play.playUntil([&] { return any<obj_zvezda_rep3>(matched) && count<obj_zvezda_rep3>() > 2; });
  hintNow();
  EXPECT_EQ(count<obj_tapHand>(), 2);
  for (const auto& hand : all<obj_tapHand>()) {
    EXPECT_FALSE(nearest<obj_zvezda_rep3>(hand.start)->del);
  }

  play.playUntil([&] { return count<obj_zvezda_rep3>(matched) == 2 && count<obj_zvezda_rep3>() == 2; });
  // Hands left from earlier are cleared, so that one seen below can only be new.
  destroyAll<obj_tapHand>();
  hintNow();
  EXPECT_FALSE(any<obj_tapHand>()) << "the last pair is found";
  play.until([] { return !any<obj_zvezda_rep3>(); });
  destroyAll<obj_tapHand>();
  hintNow();
  EXPECT_FALSE(any<obj_tapHand>()) << "the table is empty";
}

TEST(Pearls, OnlyTheRoundsColourIsThreaded) {
  Play play;
  play.level(Course::Numbers, "repnumbers4");
  auto& round = play.await<obj_control_numbers_repeat4>();
  auto& wrong = *first<obj_jems>([&](const auto& pearl) { return pearl.tint != round.curcolor; });
  play.drag(wrong, round.string->place(0));
  // Sixty frames are enough for the refused pearl to be back at its start.
  play.step(60);
  EXPECT_EQ(wrong.pos, wrong.start);
  playOut(play);
  EXPECT_THAT(play.analytics("dig+pearl", "fill_wave"),
              ElementsAre("fill_wave_<6>,0", "fill_wave_<5>,0", "fill_wave_<7>,0"));
}

TEST(Pearls, AFingerALittleOffAPearlStillTakesThatPearl) {
  Play play;
  play.level(Course::Numbers, "repnumbers4");
  play.await<obj_control_numbers_repeat4>();
  // The pointers stay good through all the drags because no pearl reaches the string, where it
  // could be used up.
  std::vector<obj_jems*> pearls;
  for (auto& pearl : all<obj_jems>()) pearls.push_back(&pearl);
  for (const Vec2 off : {Vec2{0, 20}, Vec2{20, 0}, Vec2{-20, 0}, Vec2{0, -20}}) {
    for (auto* pearl : pearls) {
      // Dropped on the open sand, well away from the string, so that every pearl comes back.
      play.drag(pearl->pos + off, {512, 300});
      // The pearl is busy while it travels back, which tells that the touch took this one and not
      // its neighbour.
      EXPECT_TRUE(pearl->busy) << "the pearl at " << pearl->start.x << "," << pearl->start.y << " touched " << off.x
                               << "," << off.y << " off its middle";
      // It has to be home before the next drag, which starts from where the pearls lie.
      play.step(60);
    }
  }
}

TEST(Pearls, AFullStringRipplesWithEveryPearlOnItsRing) {
  Play play;
  play.level(Course::Numbers, "repnumbers4");
  auto& round = play.await<obj_control_numbers_repeat4>();
  play.playUntil([&] { return round.string->playing("happy"); });
  // Measures how far a pearl is from its place on the string as that place is now; it may be asked
  // only for a pearl that has one.
  const auto away = [&](const obj_jems& pearl) { return distance(pearl.pos, round.string->place(*pearl.to_pearl)); };
  for (int frame = 0; frame < 30; ++frame) {
    std::vector<const obj_jems*> seated;
    for (const auto& pearl : all<obj_jems>()) {
      // Pearls still flying to the string are left out. Those within 20 before the step must be
      // within 0.5 after it, so they have to move in the same frame as their rings.
      if (pearl.to_pearl && away(pearl) < 20) seated.push_back(&pearl);
    }
    play.step();
    for (const auto* pearl : seated) EXPECT_LT(away(*pearl), 0.5f) << "frame " << frame << " of the ripple";
  }
}

TEST(VoyageMovies, TheIntroReachesItsLastCueAndTheOutroCountsToTen) {
  Play play;
  play.level(Course::Numbers, "numbersintro1");
  playOut(play);
  EXPECT_THAT(play.sounds(), Contains("numbers_horn"));
  play.level(Course::Numbers, "numoutro1");
  playOut(play);
  EXPECT_THAT(linesStarting(play, "numbers/counting_intro_"), ElementsAre("1", "2", "3", "4", "5", "6"));
  EXPECT_THAT(linesStarting(play, "numbers/counting_count_"),
              ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
}

}  // namespace
}  // namespace brevik
