/*
 * Plays the ten stories of the emotions course and its outro, and checks when input is accepted,
 * what is reported, how hints behave and which films stay loaded. A story is opened by number,
 * stepped until its game waits for the child, and then driven by drags and taps at fixed points or
 * at an object's own position. Much depends on timing: the same gesture is often tried too early,
 * where it must do nothing, and again when the game is ready. Runs with voices off show that no
 * step relies on a spoken line to move on.
 */
#include "core/manifest.hpp"
#include "core/sprites.hpp"
#include "courses/emotions/choose.hpp"
#include "courses/emotions/easel.hpp"
#include "courses/emotions/memory.hpp"
#include "courses/emotions/mend.hpp"
#include "courses/emotions/shadows.hpp"
#include "courses/emotions/soup.hpp"
#include "courses/emotions/tap_stories.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

using testing::ElementsAreArray;

// Number 3, for example, opens repemotions3.
void openStory(Play& play, int number) { play.level(Course::Emotions, fmt::format("repemotions{}", number)); }
bool maskShows() { return any<object_maska_em>(); }

TEST(EmotionStories, EachReportsItsMovesAndEndsWithItsOwnMask) {
  // One row of expectations. The steps field is the number of reports due under the noun, numbered
  // from 1; 0 means that none may appear, as in story 5, which reports its answer under another
  // key.
  struct Story {
    int number;
    std::string event;
    std::string maskLine;
    std::string noun;
    int steps;
  };
  const Story stories[]{
      {1, "em+sad", "sadness_3", "items", 5},
      {2, "em+fear", "fear_3", "items", 3},
      {3, "em+surprise", "surprise_3", "items", 6},
      {4, "em+anger", "anger_3", "treatment_action", 2},
      {5, "em+offense", "offense_3", "items", 0},
      {6, "em+happy", "joy_3", "tap", 3},
      {7, "em+calmness", "calmness_2_3", "tap_items", 3},
      {8, "em+tiredness", "tiredness_3", "tap", 3},
      {9, "em+inspiration", "inspiration_3", "items", 3},
      {10, "em+concentration", "concentration_3", "items", 5},
  };
  for (const Story& story : stories) {
    SCOPED_TRACE(story.event);
    Play play{{.run = 2}};
    openStory(play, story.number);
    play.playUntil(maskShows);
    Play::Texts moves;
    // For noun tap and 3 steps this gives tap_<1>,0 to tap_<3>,0. The final 0 also demands that
    // the simulated child got there without a hint.
    for (int i = 1; i <= story.steps; ++i) moves.push_back(fmt::format("{}_<{}>,0", story.noun, i));
    EXPECT_THAT(play.analytics(story.event, story.noun), ElementsAreArray(moves));
    EXPECT_EQ(first<object_maska_em>()->skin(), fmt::format("mask_{}", story.number));
    EXPECT_EQ(play.voices().back(), "emotions/emotions_" + story.maskLine);

    // Under the mask the room shows only a still of its last frame: the story's films keep no pages, and nothing
    // reads them again before the room ends.
    const Room room = currentRoom();
    // The list is taken while the story's room is current, because the loop below runs until that
    // room has been left.
    const Manifest listed = room_manifest(room);
    std::set<std::string> held;
    // The condition also collects evidence: each time it runs, it notes the skeleton films that
    // are loaded. A film read again for just a moment therefore stays in the set.
    play.until([&] {
      for (const ManifestEntry& entry : listed) {
        const Picture film = findSprite(entry.name);
        // The picture is tested first, since a manifest entry may have none to ask.
        if (film && film.isSkeleton() && !isPutAside(film)) held.insert(entry.name);
      }
      return currentRoom() != room;
    });
    EXPECT_THAT(held, ElementsAre("spr_maska"));
  }
}

TEST(EmotionStories, TheMaskWaitsForBothItsLineAndItsEntrance) {
  for (const bool voices : {true, false}) {
    Play play{{.run = 2, .voices = voices}};
    openStory(play, 5);
    play.playUntil(maskShows);
    // The length is read before waiting, because the mask is gone once the room has changed.
    const Frames entrance = first<object_maska_em>()->frameCount();
    const Frames shown = play.until([] { return currentRoom() == Room::rm_trans; });
    EXPECT_GE(shown, entrance - 1);
    // One comparison covers both runs. With voices the room must last more than 10 frames beyond
    // the entrance; without them it must not, so nothing waits for a line that is never spoken.
    EXPECT_EQ(shown > entrance + 10, voices) << "the line is the longer of the two";
  }
}

TEST(EmotionStories, OnLaterRunsTheSecondTimeoutBringsAHandThatMakesOneMove) {
  Play play{{.run = 2}};
  openStory(play, 3);
  play.await<obj_tapHand>();
  // The line itself and two repeats: the hand arrives with the second timeout.
  EXPECT_EQ(std::ranges::count(play.voices(), "emotions/emotions_surprise_1_2"), 3);
  // More hints fall due in these 40 seconds, but the move count must stay at one.
  play.step(seconds(40));
  EXPECT_THAT(play.analytics("em+surprise", "items"), ElementsAre("items_<1>,1"));
}

TEST(Mending, TheMovieBehindThePuzzleNeverStartsItAgain) {
  Play play;
  openStory(play, 1);
  play.await<emotions_item_repeat1>();
  play.step(seconds(40));
  // The movie keeps running behind the puzzle, so a start triggered by it twice would show as a
  // second controller or a second crash sound.
  EXPECT_EQ(count<emotions_control_game_repeat1>(), 1);
  EXPECT_EQ(std::ranges::count(play.sounds(), "em1_crash"), 1);
  EXPECT_THAT(play.analytics("em+sad", "items"), IsEmpty()) << "no hand makes a move on the first run";
}

TEST(Mending, ThePartsLieInTheTrayWhileTheFoxExplainsAndAreTakenOnceItHas) {
  Play play{{.run = 2}};
  openStory(play, 1);
  const StoryItem& part = play.await<emotions_item_repeat1>();
  play.step(seconds(1));
  EXPECT_EQ(play.voices().back(), "emotions/emotions_sadness_2_1");
  EXPECT_EQ(count<emotions_item_repeat1>(), 5);
  // The gesture is the same as the one further down. Here it comes during the explanation and must
  // leave no report.
  play.drag(part.pos, part.target);
  play.step(seconds(1));
  EXPECT_THAT(play.analytics("em+sad", "items"), IsEmpty()) << "not while the fox is still explaining";

  play.until([] { return first<emotions_control_game_repeat1>()->waiting(); });
  play.drag(part.pos, part.target);
  EXPECT_THAT(play.analytics("em+sad", "items"), ElementsAre("items_<1>,0"));
}

TEST(Mending, APartThatIsHeldWhileTheTrayMovesUpComesBackToItsNewSlot) {
  Play play{{.run = 2}};
  openStory(play, 1);
  play.await<emotions_item_repeat1>();
  play.until([] { return first<emotions_control_game_repeat1>()->waiting(); });
  // Finds a part by the slot it has at that moment, so the same number can give another part after
  // the tray has moved up.
  const auto inSlot = [](int slot) {
    return lastFreeItem([slot](const StoryItem& part) { return part.slot == slot; });
  };
  StoryItem& top = *inSlot(0);
  StoryItem& held = *inSlot(2);
  // The part in slot 2 is held with finger 1 while another gesture places the one in slot 0. The
  // tray then closes up by one: the held part now belongs in slot 1, and the one from slot 3 has
  // moved to slot 2.
  play.down(1, held.pos);
  play.step();
  play.drag(top.pos, top.target);
  play.step(seconds(1));
  play.up(1);
  play.step(seconds(1));
  EXPECT_EQ(top.pos, top.target);
  // Returning to the place it was taken from would put it on top of the part that moved in there.
  EXPECT_EQ(held.pos, traySlot(1));
  EXPECT_EQ(inSlot(2)->pos, traySlot(2));
}

TEST(Calmness, OnlyTheButtonThatIsAskedForAnswers) {
  Play play{{.run = 2}};
  openStory(play, 7);
  play.await<btn_em7>();
  play.awaitSilence();
  play.events.clear();
  // This point is on a button that was not asked for, so not even a sound may answer.
  play.tap({200, 60});
  play.step(10);
  EXPECT_THAT(play.sounds(), IsEmpty());
  // Three quick taps on the right button may count once only.
  for (int taps = 0; taps < 3; ++taps) {
    play.tap({755, 425});
    play.step(10);
  }
  EXPECT_THAT(play.analytics("em+calmness", "tap_items"), ElementsAre("tap_items_<1>,0"));
}

TEST(Calmness, AFingerLiftedLateOpensNoButtonBeforeTheFoxHasAsked) {
  Play play{{.run = 2}};
  openStory(play, 7);
  play.await<btn_em7>();
  play.awaitSilence();
  play.step();
  const auto buttonsOpen = [] { return any<btn_em7>([](const btn_em7& button) { return button.mt_enable; }); };
  play.down(0, {755, 425});
  // The finger stays down for 30 frames after the press was taken, so its release falls in the
  // middle of the reaction. That release must not make the buttons available again.
  play.step(30);
  play.up(0);
  play.step(2);
  EXPECT_FALSE(buttonsOpen()) << "while the first button calms the fox";
  // Clearing the record makes the next voice heard the fox's new question. The buttons stay closed
  // 24 frames into it and open one frame after silence.
  play.events.clear();
  play.until([&] { return !play.voices().empty(); });
  play.step(24);
  EXPECT_FALSE(buttonsOpen()) << "while the fox asks for the next";
  play.awaitSilence();
  play.step();
  EXPECT_TRUE(buttonsOpen());
}

TEST(Choice, AWrongAnswerIsTriedOnceAndNoneIsTakenWhileItPlays) {
  Play play{{.run = 2}};
  openStory(play, 5);
  const auto& story = play.await<ChoiceStory>();
  play.until([&] { return story.takesAnswer(); });
  // The wrong answer is followed at once by the right one, and the right one is tried again during
  // the reaction. Both tries must be lost.
  play.tap(traySlot(0));
  play.tap(traySlot(2));
  play.until([&] { return story.playing("action_1"); });
  play.tap(traySlot(2));
  play.until([&] { return story.takesAnswer(); });
  // The wrong answer has been used up: tapping it again starts no reaction, so the story still
  // takes an answer.
  play.tap(traySlot(0));
  EXPECT_TRUE(story.takesAnswer());

  play.step(seconds(45));
  EXPECT_TRUE(shared().help);
  EXPECT_THAT(play.analytics("em+offense", "select"), IsEmpty()) << "the hand never chooses";
  // Exactly one report also proves that the two earlier taps on the right answer did not count.
  play.tap(traySlot(2));
  EXPECT_THAT(play.analytics("em+offense", "select"), SizeIs(1));
}

TEST(Choice, TheBearCalmsDownAsSoonAsItHearsTheRightAnswer) {
  Play play{{.run = 2}};
  openStory(play, 4);
  const auto& story = play.await<ChoiceStory>();
  play.until([&] { return story.takesAnswer(); });
  // Drops the earlier lines so that the first voice to appear is the answer being read out.
  play.events.clear();
  play.tap(traySlot(2));
  play.until([&] { return !play.voices().empty(); }, seconds(3));
  ASSERT_THAT(play.voices(), ElementsAre(testing::HasSubstr("anger_2_4")));
  // The listening animation must already be running when the line starts, with the calming one
  // following within ten seconds.
  EXPECT_TRUE(story.playing("listen_4"));
  play.until([&] { return story.playing("action_4"); }, seconds(10));
}

TEST(Treatment, ThePlasterWaitsForTheTweezers) {
  Play play{{.run = 2}};
  openStory(play, 4);
  play.playUntil([] { return any<StoryItem>(); });
  // The plaster is brought first and refused. The second drag takes the tweezers to the same spot
  // and is accepted, so the order decides and not the place.
  play.drag({930, 360}, {575, 410});
  EXPECT_THAT(play.analytics("em+anger", "treatment"), IsEmpty());
  play.drag({930, 160}, {575, 410});
  EXPECT_THAT(play.analytics("em+anger", "treatment"), SizeIs(1));
}

TEST(Easel, ItsFirstHandPlacesAPartEvenOnTheFirstRun) {
  Play play;
  openStory(play, 9);
  play.playUntil([] { return any<obj_control_minigame_9>(); });
  // No input is given, so the single report comes from the hand, even though this is a first run.
  play.step(seconds(40));
  EXPECT_THAT(play.analytics("em+inspiration", "items"), ElementsAre("items_<1>,1"));
}

TEST(Easel, TheBoatIsPraisedOnlyWhenItStandsWholeAndInColour) {
  Play play{{.run = 2}};
  openStory(play, 9);
  play.playUntil([&] { return play.voices().back() == "emotions/emotions_inspiration_2_3"; });
  EXPECT_EQ(count<emotions_item_repeat9>(), 3);
  for (const auto& part : all<emotions_item_repeat9>()) {
    // Checked at the moment the praise is the latest line: each part must be exactly in place and
    // already show its picture ending in _2.
    EXPECT_EQ(part.pos, part.target);
    EXPECT_TRUE(part.picture().name().ends_with("_2")) << part.picture().name();
  }
}

TEST(Fear, HintsAreSlowerOnlyInItsRoomAndOnlyOnTheFirstRun) {
  for (const int run : {1, 2}) {
    Play play{{.run = run}};
    openStory(play, 2);
    // Read before the game begins, while the timer still has its ordinary value; the game itself
    // may change it.
    const int usual = shared().help_timer;
    play.until([] { return any<control_emotions_minigame_2>([](const auto& game) { return game.waiting(); }); });
    EXPECT_EQ(shared().help_timer, run == 1 ? 10 : usual);
    // Moving on to another story must bring the usual delay back, or the slower hints would spread
    // beyond this room.
    openStory(play, 5);
    EXPECT_EQ(shared().help_timer, usual);
  }
}

TEST(Fear, TheGamesFilmIsReadAsTheStorysEndsAndTheStorysGoes) {
  Play play;
  openStory(play, 2);
  // Tells whether a film is put aside. The two films must trade places when the game starts, so
  // that both are not kept loaded.
  const auto aside = [](std::string_view name) { return isPutAside(findSprite(name)); };
  EXPECT_FALSE(aside("spr_mov_1"));
  EXPECT_TRUE(aside("spr_mini_game"));
  play.await<control_emotions_minigame_2>();
  EXPECT_TRUE(aside("spr_mov_1"));
  EXPECT_FALSE(aside("spr_mini_game"));
}

TEST(Fear, TheShadowsOnTheWallAreTheThingsInTheTray) {
  for (const int seed : {1, 2, 3}) {
    Play play{{.run = 2, .seed = seed}};
    openStory(play, 2);
    const std::vector<int> onTheWall = play.await<bg_em2>().shadows();
    const auto& first = play.await<em2_item>();
    std::vector<int> inTheTray;
    for (const auto& shadow : all<em2_item>()) inTheTray.push_back(shadow.ind);
    // Vectors are compared in order, so the things must match the shadows place by place. The set
    // below then shows that all three are different.
    EXPECT_EQ(inTheTray, onTheWall);
    EXPECT_EQ(std::set(inTheTray.begin(), inTheTray.end()).size(), 3u);

    EXPECT_EQ(play.voices().back(), "emotions/emotions_fear_2") << "they wait in the tray while the mother explains";
    play.drag(first.pos, first.target);
    EXPECT_THAT(play.analytics("em+fear", "items"), IsEmpty());
  }
}

TEST(Soup, OfTwoVegetablesBroughtAtOnceOneGoesBackToItsPlace) {
  Play play{{.run = 2}};
  openStory(play, 8);
  const Vec2 pot = play.await<em8_item>().target;
  for (const int finger : {0, 1}) {
    // Finger 0 presses at y 105 and finger 1 at 265, with a frame between them so that each picks
    // up its own vegetable.
    play.down(finger, {850, 105 + 160 * finger});
    play.step();
  }
  // Both fingers move before another frame runs, so the two vegetables reach the pot together and
  // the game has to choose one.
  for (const int finger : {0, 1}) play.move(finger, pot);
  play.step(seconds(3));
  input().liftAll();
  play.step();
  EXPECT_THAT(play.analytics("em+tiredness", "tap"), SizeIs(1));
  // A vegetable that is back must also accept a press again; one stuck in the pot's queue would
  // fail here.
  EXPECT_EQ(count<em8_item>([](const em8_item& left) { return left.pos == left.start && left.takesPress(); }), 2);
}

TEST(Memory, UnlikeCardsTurnBackAndAThirdStaysDown) {
  Play play{{.run = 2}};
  openStory(play, 10);
  const auto& one = play.await<kard_repeat10>();
  play.until([&] { return one.playing("idle_1"); });
  // Different faces make sure that the first two cards are no pair.
  const auto& other = *first<kard_repeat10>([&](const auto& card) { return card.face != one.face; });
  play.tap(one);
  play.tap(other);
  // The third card would match the first, which makes it the tempting one; it must still ignore
  // the press while two are open.
  play.tap(*one.twin());
  EXPECT_FALSE(one.twin()->md);
  play.step(seconds(3));
  // All ten cards have to lie face down again after three seconds.
  EXPECT_EQ(count<kard_repeat10>([](const auto& card) { return card.playing("idle_1"); }), 10);
  EXPECT_THAT(play.analytics("em+concentration", "items"), IsEmpty());
}

TEST(Memory, TheAlpacaIsBackForTheClosingLineAndUnderTheMask) {
  for (const bool voices : {true, false}) {
    Play play{{.run = 2, .voices = voices}};
    openStory(play, 10);
    play.playUntil([] { return any<AlpacaPleased>(); });
    EXPECT_FALSE(any<kard_repeat10>());
    play.playUntil(maskShows);
    // A fade still running would be caught half transparent in the still that lies under the mask.
    EXPECT_FALSE(any<SceneFade>()) << "the still is taken once she has faded in";
    EXPECT_EQ(std::ranges::count(play.voices(), "emotions/emotions_concentration_2_2"), voices ? 1 : 0);
  }
}

TEST(EmotionsOutro, ShowsAllTenFeelingsInTurnAndReportsOnce) {
  for (const bool voices : {true, false}) {
    Play play{{.run = 2, .voices = voices}};
    play.level(Course::Emotions, "emotions2");
    // The animations are awaited one after another, so a feeling that is missing or out of turn
    // makes the wait fail.
    for (int step = 1; step <= 10; ++step) {
      play.until([step] { return any<Object>([step](auto& o) { return o.playing(fmt::format("action_{}", step)); }); });
    }
    // The outro is over when another course becomes current; the report and the progress are read
    // after that.
    play.until([] { return shared().cur_learn != Course::Emotions; });
    EXPECT_THAT(play.analytics("em+final_video", "whole_watch"), SizeIs(1));
    EXPECT_EQ(getLevelProgress_v(Course::Emotions), 12);
  }
}

}  // namespace
}  // namespace brevik
