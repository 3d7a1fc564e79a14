/*
 * Starts lines, queues and sounds on a stepped stage and measures in frames when each one calls
 * back, or checks that it does not. A test hands counted() to the player and then waits with
 * untilCalled(), which steps the stage until the shared count moves. What was played, replaced or
 * stopped is read from the stage's events and from the mixer.
 */
#include "audio/voices.hpp"

#include "audio/legacy.hpp"
#include "audio/sounds.hpp"
#include "support/stage.hpp"

namespace brevik {
namespace {

constexpr const char* kLine = "colors/col_red_tap";

struct Listener : Stage {
  using Stage::Stage;
  Callback counted() {
    return {first<obj_mtPool>(), [this] { ++calls; }};
  }
  // Takes the count as it stands now, so a callback that has already run, even inside the call
  // that started the sound, does not end the wait.
  Frames untilCalled() {
    return until([this, before = calls] { return calls > before; });
  }
  int calls = 0;
};

TEST(Voices, ALineCallsBackOnceAfterItsEndItsPauseOrAStall) {
  Listener game;
  speakLine(kLine, game.counted());
  const Frames length = game.untilCalled();
  EXPECT_GT(length, seconds(1));
  speakLine(std::string(kLine) + ".ogg", game.counted(), 15);
  EXPECT_EQ(game.untilCalled(), length + 15);

  // A paused mixer lets the line get nowhere, and the call comes after 10 frames, sooner than the
  // 15 of its pause.
  mixer().pauseAll();
  speakLine(kLine, game.counted(), 15);
  EXPECT_EQ(game.untilCalled(), 10);
  mixer().pauseAll(false);

  speakLine(kLine, game.counted());
  game.room(Room::rm_for_tests);
  EXPECT_EQ(mixer().playing(), 0u);
  game.step(seconds(10));
  EXPECT_EQ(game.calls, 3) << "a line that its room's end stopped never calls back";
}

TEST(Voices, ADamagedLineFallsBackToEnglishAndAMissingOneCallsBackAtOnce) {
  Listener game;
  const std::string ogg = *files().read("sound/en/common/insp1.ogg");
  files().write("sound/zz/common/insp1.ogg", ogg);
  files().write("sound/zz/common/insp2.ogg", ogg.substr(0, ogg.size() - 100));
  shared().locale = "zz";
  // insp1 is whole in zz, insp2 is cut short there and insp3 was not written there, so the last
  // two come from en. The missing name leaves no voice event.
  snd_qlfplay({"common/insp1", "no/such", "common/insp2", "common/insp3"}, game.counted());
  game.untilCalled();
  std::vector<std::string> languages;
  for (const Event& event : game.events) {
    if (event.kind == Event::Kind::Voice) languages.push_back(event.text);
  }
  EXPECT_THAT(languages, ElementsAre("zz", "en", "en"));
  EXPECT_THAT(game.takeMissing(), ElementsAre("no/such"));
}

TEST(Voices, WithVoicesOffEachCallKeepsItsOwnPromise) {
  Listener game{{.run = 2, .voices = false}};
  EXPECT_FALSE(snd_fplay(kLine, game.counted()));
  EXPECT_FALSE(snd(kClickSound));
  snd_qlfplay({kLine}, game.counted());
  EXPECT_EQ(game.calls, 1);
  snd_qaplay({kLine}, game.counted());
  EXPECT_GT(game.untilCalled(), seconds(1));
}

TEST(Voices, CuttingEndsAQueueWithItsCallbackButSparesAnUnlayeredLine) {
  Listener game;
  snd_qaplay({kLine}, game.counted());
  snd_qaplay({kLine, "common/insp1"}, game.counted());
  const auto spared = snd_fplay(kLine);
  game.step(5);
  snd_lfstop();
  game.step(2);
  EXPECT_EQ(game.calls, 1) << "the replaced queue does not call back";
  EXPECT_TRUE(spared && !any<VoiceQueue>());
  EXPECT_THAT(game.voices(), Not(Contains("common/insp1")));
}

TEST(Sounds, PicksNeverRepeat) {
  Stage stage;
  for (int i = 0; i < 40; ++i) {
    snd_tapCorrect();
    random_insp();
  }
  // Compares neighbours only: a pick may return later, but not twice in a row.
  for (const auto& picks : {stage.sounds(), stage.voices()}) {
    EXPECT_THAT(picks, SizeIs(40));
    EXPECT_EQ(std::ranges::adjacent_find(picks), picks.end());
  }
}

TEST(Sounds, TheSessionStopsWhatItRecordedAndAReplacementIsFreedWhenSilent) {
  Stage stage;
  files().write("sound/snd_click.ogg", *files().read("builtin/snd_pop.ogg"));
  ss_start();
  const SoundId recorded = snd(kClickSound, {.loop = true});
  // Kept out of the session, so ss_stop leaves it playing.
  const SoundId own = snd("snd_pop", {.loop = true, .useSS = false});
  stage.step(60);
  EXPECT_TRUE(any<obj_snd>());
  ss_stop();
  EXPECT_TRUE(!mixer().isPlaying(recorded) && mixer().isPlaying(own));
  EXPECT_EQ(stage.until([] { return !any<obj_snd>(); }), 10);
}

TEST(Sounds, TheOlderPlayerCallsBackUnlessAnExclusiveSoundEndedIt) {
  Listener game;
  // The exclusive click ends this loop, and the one call counted is the click's.
  const auto loop = sndPlay("snd_pop", {.loop = true, .onEnd = game.counted()});
  sndPlay("snd_click", {.onEnd = game.counted(), .pause = 30, .exclusive = true});
  EXPECT_GT(game.untilCalled(), 30);
  EXPECT_FALSE(loop);
  EXPECT_EQ(game.calls, 1);
}

}  // namespace
}  // namespace brevik
