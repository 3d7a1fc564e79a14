// The older sound player, kept for older callers.
#pragma once

#include "engine/audio/mixer.hpp"
#include "engine/world/object.hpp"

namespace brevik {

class obj_sound : public Object {
 public:
  void step() override;
  void roomStart() override { lasting = true; }
  void roomEnd() override;
  /// Fades out, and drops the loop and the callback.
  void fadeOut();

  std::string name;
  bool loop = false;
  SoundId sound;
  Callback cb;
  Frames plaCnt = 0;  ///< silent frames to wait
  Frames curCnt = 0;  ///< silent frames so far
  Frames pause = 0;   ///< further frames before the callback
  bool stop = false;  ///< fading out

 private:
  Timer fade{this, [this] { mixer().stop(sound); }};
};

struct OlderPlayback {
  bool loop = false;
  Frames extraSilence = 0;
  Callback onEnd;
  Frames pause = 0;
  bool exclusive = false;  ///< fade out every other such sound first
};

bool is_local_lng(std::string_view language);
/// A name like "en_hello" is played in the current language. Empty when nothing plays.
Ref<obj_sound> sndPlay(std::string_view name, OlderPlayback how = {});

}  // namespace brevik
