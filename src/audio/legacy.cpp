/*
 * Plays a sound through an obj_sound that watches it and calls back once it has ended. sndPlay
 * starts the sound and hands it to the player, whose step counts silent frames.
 */
#include "audio/legacy.hpp"

#include <fmt/core.h>

#include "audio/sounds.hpp"
#include "core/shared.hpp"
#include "engine/world/world.hpp"

namespace brevik {
namespace {

constexpr int kFadeMilliseconds = 40;

SoundId startSound(std::string_view name, bool loop) {
  // With the language ru, "en_hello" tries ru/hello.ogg. If that is not there, English falls back
  // to snd and other languages to the built-in "en_hello".
  if (name.size() > 3 && name[2] == '_') {
    const std::string& language = shared().locale;
    const std::string_view rest = name.substr(3);
    if (const auto stream = Stream::open(fmt::format("{}/{}.ogg", language, rest))) {
      return mixer().play(*stream, name, {loop});
    }
    if (is_local_lng(language)) return snd(fmt::format("{}_{}", language, rest), {loop});
  }
  return playDirectly(name, {loop});
}

}  // namespace

bool is_local_lng(std::string_view language) { return language == "en" || language == "EN"; }

Ref<obj_sound> sndPlay(std::string_view name, OlderPlayback how) {
  if (how.exclusive) {
    for (auto& other : all<obj_sound>()) other.fadeOut();
  }
  const SoundId sound = shared().music ? startSound(name, how.loop) : SoundId();
  // When nothing starts, no player is made and how.onEnd is never called.
  if (!sound) return {};
  auto& player = spawn<obj_sound>();
  player.name = name;
  player.loop = how.loop;
  player.sound = sound;
  player.cb = std::move(how.onEnd);
  player.plaCnt = how.extraSilence;
  player.pause = how.pause;
  return player;
}

void obj_sound::step() {
  // The count grows just while the sound is silent. With plaCnt 2 and pause 3, five silent frames
  // pass and the sixth ends the player.
  if (mixer().isPlaying(sound) || ++curCnt <= plaCnt + pause) return;
  destroy();
  cb();
}

void obj_sound::roomEnd() {
  lasting = !world().keepsRoom();
  if (lasting) fadeOut();
}

void obj_sound::fadeOut() {
  mixer().fade(sound, 0, kFadeMilliseconds);
  fade.start(2_frames);
  stop = true;
  loop = false;
  cb = {};
}

}  // namespace brevik
