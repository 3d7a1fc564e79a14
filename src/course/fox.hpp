// The fox of a level: it talks exactly as long as its lines last, laughs, and cheers.
#pragma once

#include "audio/voices.hpp"
#include "core/touch.hpp"

namespace brevik {

inline constexpr Vec2 kFoxPlace{100, 540};

/// The speech machine. A child's `animationEnd` and `step` run these first.
class obj_col_gameFox : public mtObj {
 public:
  obj_col_gameFox() { mt_global = true; }

  void create() override;
  void step() override;
  void anyPress() override;
  void animationEnd(std::string_view ended) override;

  /// Says the lines, goes back to what it was doing, and calls back. A new speech replaces one under way.
  void speak(Lines lines, Callback onEnd = {});
  void laugh(Callback onEnd = {});
  /// Closes the mouth; the callback comes when that has played.
  void endSpeech();
  bool speaking() const { return animation().starts_with("speak"); }

  Picture start_sprite;  ///< the shared fox, unless a child's constructor gives another
  Lines col_fox_task;
  std::string col_fox_speak_anim = "idle";  ///< what it goes back to after speaking
  Callback col_fox_speak_cb;
  std::string col_fox_laugth_anim = "idle";
  Callback col_fox_laugth_cb;
  bool col_fox_help = false;        ///< this speech is a hint, which any press cuts
  bool col_fox_abort_help = false;  ///< it was cut, and ends without its callback
  std::string returnToAnim;         ///< what it was doing when last asked to speak
  Timer timedSpeech{this, &obj_col_gameFox::endSpeech};

 private:
  Ref<VoiceQueue> queue;
};

/// The next phase of a chain of animations: "happy_2_1" gives "happy_2_2".
std::string nextPhase(std::string_view animation);

/// Every fox in the room speaks. False, and no callback, when there is no fox or no line.
bool foxSpeak(const Lines& lines, const Callback& onEnd = {});
void foxLol(const Callback& onEnd = {});

/// The fox that most levels use: it rests, answers a tap, and plays its two happy chains.
class LevelFox : public obj_col_gameFox {
 public:
  enum class Cheer { Hop, Dance, Either };  ///< "happy_1_", "happy_2_", or one of them

  void pressed() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;

  /// Only the animation. A hop ends in "idle"; a dance in `returnToAnim` or `restingAnim`, and then `onDanced`.
  void cheer(Cheer kind);
  /// The animation, the happy sound and a praise line.
  void praise(Cheer kind = Cheer::Dance);
  bool resting() const { return playing(restingAnim); }

  std::string restingAnim = "idle";
  bool hasShadow = false;  ///< needs "spr_col_fox_shadow" in the room's manifest
  Callback onTap;          ///< a press while it rests
  Callback onDanced;
};

}  // namespace brevik
