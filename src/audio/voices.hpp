// Spoken lines, in the child's language or else in English. A line's id is like "colors/rep2_brush".
#pragma once

#include "engine/audio/mixer.hpp"
#include "engine/world/object.hpp"

namespace brevik {

using Lines = std::vector<std::string>;

/// Plays one line and calls back when it has ended, been cut, stalled or turned out missing.
/// Destroying it, or the end of the room, stops the line without a callback.
class obj_fsnd : public Object {
 public:
  obj_fsnd(std::string_view line, Callback onEnd, Frames pause, bool inVoiceLayer)
      : name(line), cb(std::move(onEnd)), pd(pause), voice(inVoiceLayer) {}

  void create() override;
  void step() override;
  void roomEnd() override { destroy(); }
  void removed() override { cut(); }
  /// Stops the sound; the callback follows.
  void cut() { mixer().stop(sound); }

  const std::string name;
  std::string f_name;  ///< the file chosen
  Callback cb;
  const Frames pd;   ///< pause between the end and the callback
  const bool voice;  ///< `snd_lfstop` cuts it
  SoundId sound;

 private:
  void finish();

  bool is_set = false;      ///< being watched
  bool is_playing = false;  ///< its position has moved
  double pre_pos = 0;
  Frames kill = 0;  ///< frames that the position has stood still
  Timer endPause{this, &obj_fsnd::finish};
};

/// Speaks lines one after another, and exists exactly as long. Destroying it stops its line, without a callback.
class VoiceQueue : public Object {
 public:
  VoiceQueue(Lines lines, Callback onEnd) : sounds(std::move(lines)), cb(std::move(onEnd)) {}

  void create() override { speakNext(); }
  void removed() override { speaking.destroy(); }
  /// Ends the queue, with its callback, when the current line calls back.
  void skipRest() { snd_ind = sounds.size(); }

  const Lines sounds;
  Callback cb;

 private:
  void speakNext();

  size_t snd_ind = 0;  ///< the line to speak next
  Ref<obj_fsnd> speaking;
};

/// The single voice-line player. With voices off the line runs silently, and still calls back at its end.
void speakLine(std::string_view line, Callback onEnd = {}, Frames pause = 0);
/// A line that `snd_lfstop` does not cut. With voices off nothing happens, and nothing calls back.
Ref<obj_fsnd> snd_fplay(std::string_view line, Callback onEnd = {}, Frames pause = 0);
/// A new queue beside any that speak. With voices off it calls back at once, inside the call.
void snd_qlfplay(Lines lines, Callback onEnd = {});
/// A new queue in place of all others. With voices off it runs silently.
Ref<VoiceQueue> snd_qaplay(Lines lines, Callback onEnd = {});
/// Cuts every queue and every line of the voice layer; their callbacks follow.
void snd_lfstop();

void random_insp();
void random_mistake(bool viaFox = false);

}  // namespace brevik
