/*
 * Starts sounds, lets replacement files stand in for built-in ones, and records what a scene plays
 * so that it can be stopped together. snd is the usual way in: it obeys the music switch, picks
 * the file and adds the sound to an open session. playDirectly skips the switch and the session.
 * The session and the last variants live in one SoundState, reached through runState.
 */
#include "audio/sounds.hpp"

#include "core/log.hpp"
#include "core/shared.hpp"
#include "engine/random.hpp"
#include "engine/world/world.hpp"

namespace brevik {
namespace {

constexpr int kVariants = 4;

struct SoundState {
  std::optional<std::vector<SoundId>> sound_session;
  // Each index is the variant played last, from 0 to 3, and -1 before the first.
  int s_drag_fail_ind = -1;
  int s_drag_succ_ind = -1;
  int s_tap_correct_ind = -1;
  int s_tap_incorrect_ind = -1;
  int s_item_appear_ind = -1;
  int s_item_disappear_ind = -1;
  int s_fox_happy_ind = -1;
};

SoundState& state() { return runState<SoundState>(); }

SoundId start(const Stream& stream, std::string_view name, Playback how) {
  const SoundId sound = mixer().play(stream, name, how);
  // A sound that did not start is not reported.
  if (sound) emit(Event::Kind::Sound, name);
  return sound;
}

void playVariant(std::string_view prefix, int& memory) {
  // The index counts from 0 and the files from 1, so a pick of 2 plays the file ending in 3.
  memory = pickOther(kVariants, memory);
  snd(fmt::format("{}{}", prefix, memory + 1));
}

}  // namespace

SoundId playDirectly(std::string_view name, Playback how) {
  if (const auto stream = Stream::open(fmt::format("builtin/{}.ogg", name))) return start(*stream, name, how);
  missing("sound", name);
  return {};
}

SoundId snd(std::string_view name, SoundOptions options) {
  dlog(fmt::format("Play sound: {}", name));
  if (!shared().music) return {};
  const Playback how{options.loop, options.priority};
  SoundId sound;
  if (auto replacement = Stream::open(fmt::format("sound/{}.ogg", name))) {
    // The watcher takes the stream before it starts, since the stream must outlive this call while
    // the sound plays.
    auto& watcher = spawn<obj_snd>();
    watcher.sn_id = name;
    watcher.stream = std::move(replacement);
    sound = watcher.sound = start(*watcher.stream, name, how);
  } else {
    sound = playDirectly(name, how);
  }
  // Recorded just when a session is open, the caller allows it and the sound really started.
  if (auto& session = state().sound_session; session && options.useSS && sound) session->push_back(sound);
  return sound;
}

// An earlier record is dropped without stopping its sounds.
void ss_start() { state().sound_session.emplace(); }

void ss_stop() {
  if (!state().sound_session) return;
  // The list is emptied but the session stays open, so later sounds are still recorded.
  for (const SoundId sound : std::exchange(*state().sound_session, {})) {
    mixer().stop(sound);
    dlog(fmt::format("SS stop:{}", sound.number));
  }
}

void snd_dragFail() { playVariant("gc_drag_fail_", state().s_drag_fail_ind); }
void snd_dragSucc() { playVariant("gc_drag_success_", state().s_drag_succ_ind); }
void snd_tapCorrect() { playVariant("gc_tap_correct_", state().s_tap_correct_ind); }
void snd_tapIncorrect() { playVariant("gc_tap_incorrect_", state().s_tap_incorrect_ind); }
void snd_itemAppear() { playVariant("gc_item_appear_", state().s_item_appear_ind); }
void snd_itemDisappear() { playVariant("gc_item_disappear_", state().s_item_disappear_ind); }
void snd_foxHappy() { playVariant("gc_fox_happy_", state().s_fox_happy_ind); }

void obj_snd::step() {
  // Playing resets the count to 10, and the tenth silent frame in a row brings it to 0. A sound
  // that never started goes the same way.
  np_cnt = mixer().isPlaying(sound) ? kSilence : np_cnt - 1;
  if (np_cnt == 0) destroy();
}

}  // namespace brevik
