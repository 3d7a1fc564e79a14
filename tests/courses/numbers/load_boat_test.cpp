/*
 * Plays the learning level of a number to its end and compares, frame by frame, what the fox says
 * with what is on the screen. The tests first let the built-in player reach the stage they need,
 * then hand a callback to a shared watcher, which passes on the lines begun since the frame
 * before. What has to hold across frames is kept in the test's own variables.
 */
#include "courses/numbers/load_boat.hpp"
#include "courses/numbers/clean_digit.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

/// Plays the level out, and calls `each` once a frame with the lines that began in it.
void playWatching(Play& play, const std::function<void(const std::vector<std::string>&)>& each) {
  // Counting starts at the events already there, so lines spoken before the watch are not
  // reported. The index lives on between frames, and each event is looked at once.
  std::size_t seen = play.events.size();
  play.playUntil([&] {
    std::vector<std::string> begun;
    for (; seen < play.events.size(); ++seen) {
      if (play.events[seen].kind == Event::Kind::Voice) begun.push_back(play.events[seen].name);
    }
    each(begun);
    return currentRoom() != Room::rm_numbers_learn;
  });
}

TEST(LoadBoat, TheSailShowsEachNumberAsTheFoxSaysIt) {
  const struct {
    int n;
    std::vector<std::pair<std::string, std::string>> shown;  // a line, and the sail as it begins
  } cases[] = {
      {0, {{"numbers/counting_0_5", "spr_num_0"}}},
      {1, {{"numbers/counting_1_5", "spr_num_1"}}},
      {3,
       {{"numbers/counting_count_1", "spr_num_1"},
        {"numbers/counting_count_2", "spr_num_2"},
        {"numbers/counting_3_6", "spr_num_3"}}},
  };
  for (const auto& [n, shown] : cases) {
    Play play;
    play.level(Course::Numbers, fmt::format("numbers{}", n));
    play.playUntil([] { return any<obj_control_learn3>(); });
    std::vector<std::pair<std::string, std::string>> seen;
    playWatching(play, [&](const auto& begun) {
      for (const auto& line : begun) {
        // Only lines that name a count pass. For 3 these are the two counting lines and the one
        // ending in 6, while its line ending in 5 is skipped; 0 and 1 have no counting lines, and
        // there the one ending in 5 names the number.
        if (!line.starts_with("numbers/counting_count_") && !line.ends_with("_6") &&
            !(n <= 1 && line.ends_with("_5"))) {
          continue;
        }
        const auto* sign = first<obj_num_learn_stage3_numbers>();
        seen.emplace_back(line, sign ? sign->picture().name() : "no sign");
        // Turned towards the child by then, not a speck still growing back.
        if (sign) {
          EXPECT_FLOAT_EQ(sign->scale.x, 1) << line;
        }
      }
    });
    EXPECT_EQ(seen, shown) << n;
    EXPECT_FALSE(any<obj_num_learn_stage3_numbers>()) << "the sign goes with the boat";
  }
}

// The sign turns over after each animal lands: 7 frames shrinking and one changing may still show the count before.
TEST(LoadBoat, TheSailShowsAnotherCountThanTheDeckOnlyWhileItTurnsOver) {
  for (const int n : {4, 7}) {
    Play play;
    play.level(Course::Numbers, fmt::format("numbers{}", n));
    play.playUntil([] { return any<obj_control_learn3>(); });
    int wrong = 0, longest = 0, counted = 0;
    playWatching(play, [&](const auto&) {
      const auto* sign = first<obj_num_learn_stage3_numbers>();
      const auto* boat = first<obj_num_boat>();
      if (!boat || boat->aboard() == 0 || boat->playing("off")) return;
      ++counted;
      const bool shows = sign && sign->picture().name() == fmt::format("spr_num_{}", boat->aboard());
      // This is the length of the current run of wrong frames: a right one sets it back to 0, and
      // the longest run is kept. Eight is the limit, the 7 shrinking frames and the one that
      // changes the picture.
      wrong = shows ? 0 : wrong + 1;
      longest = std::max(longest, wrong);
    });
    // Without a frame with animals aboard the longest run would stay 0 and the next check would
    // prove nothing.
    EXPECT_GT(counted, 0) << n;
    EXPECT_LE(longest, 8) << n;
  }
}

TEST(LoadBoat, TheFoxWarnsOfTheWaveAsItComesAndSeesTheMessAfter) {
  Play play;
  play.level(Course::Numbers, "numbers3");
  play.playUntil([] { return any<obj_control_learn2>(); });
  // Frames are counted from 1, so 0 means not seen yet, and the wave and the leaves keep the first
  // frame in which they appear.
  int frame = 0, warned = 0, waveCame = 0, soiled = 0, mess = 0;
  playWatching(play, [&](const auto& begun) {
    ++frame;
    for (const auto& line : begun) {
      if (line == "numbers/counting_clean_1") warned = frame;
      if (line == "numbers/counting_clean_2") mess = frame;
    }
    if (!waveCame && any<obj_wave>()) waveCame = frame;
    if (!soiled && any<obj_leaf>()) soiled = frame;
  });
  EXPECT_LT(warned, waveCame) << "the warning is under way when the wave rises";
  EXPECT_GT(mess, soiled) << "and the mess is there before the fox speaks of it";
}

TEST(LoadBoat, ThePraiseForTheCleanNumberComesWithTheNumberInSight) {
  Play play;
  play.level(Course::Numbers, "numbers2");
  play.playUntil([] { return any<obj_control_learn2>(); });
  bool praised = false;
  playWatching(play, [&](const auto& begun) {
    if (std::ranges::find(begun, std::string(kNumbersPraise)) == begun.end()) return;
    praised = true;
    EXPECT_FALSE(any<obj_wave>()) << "the water has run back off the shining number";
    EXPECT_TRUE(any<obj_main>());
  });
  // The checks above run only when the praise is spoken, so a level without it has to fail here.
  EXPECT_TRUE(praised);
}

}  // namespace
}  // namespace brevik
