// Effects, music, and the scene sound session that stops a scene's sounds when it ends.
#pragma once

#include "engine/audio/mixer.hpp"
#include "engine/world/object.hpp"

namespace brevik {

struct SoundOptions {
  bool loop = false;
  int priority = 10;
  bool useSS = true;  ///< record it in the scene sound session
};

/// Plays a built-in sound, or "sound/" + name + ".ogg" in its place. Nothing while voices and effects are off.
SoundId snd(std::string_view name, SoundOptions options = {});
/// Plays a built-in sound under no switch and in no session: for background music, whose callers test `sound`.
/// Stop it by name with `mixer().stop`.
SoundId playDirectly(std::string_view name, Playback how = {});

/// Starts a fresh record of what `snd` plays.
void ss_start();
/// Stops everything recorded.
void ss_stop();

// Each plays one of its four variants, never the same twice in a row.
void snd_dragFail();
void snd_dragSucc();
void snd_tapCorrect();
void snd_tapIncorrect();
void snd_itemAppear();
void snd_itemDisappear();
void snd_foxHappy();

inline constexpr std::string_view kClickSound = "snd_click";
inline constexpr std::string_view kPickUpSound = "snd_pick_up";

/// Keeps a replacement file's stream until its sound has been silent for a while.
class obj_snd : public Object {
 public:
  static constexpr Frames kSilence = 10_frames;

  obj_snd() { lasting = true; }
  void step() override;

  std::string sn_id;  ///< the built-in sound that was replaced
  std::optional<Stream> stream;
  SoundId sound;
  Frames np_cnt = kSilence;
};

}  // namespace brevik
