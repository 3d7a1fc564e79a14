/*
 * Runs the fox as chains of animations, in which the end of one phase picks the next. A speech
 * opens the mouth, starts its voice queue once that has played, and closes the mouth when the
 * queue calls back; only then does the earlier animation return and the caller's callback run.
 * Laughter is a chain of its own. `LevelFox` passes each ended animation through this machine
 * first, then handles its cheers.
 */
#include "course/fox.hpp"

#include "audio/sounds.hpp"
#include "core/rooms.hpp"
#include "core/sprites.hpp"
#include "course/level.hpp"
#include "engine/random.hpp"

namespace brevik {
namespace {

constexpr Frames kAfterCutHint = seconds(12);
constexpr Vec2 kFeet{0, -36};

}  // namespace

// Raises the last character by one, so the name must not be empty and should end in a digit below
// 9.
std::string nextPhase(std::string_view animation) {
  std::string next(animation);
  ++next.back();
  return next;
}

void obj_col_gameFox::create() {
  if (!start_sprite) start_sprite = sprite("spr_col_fox");
  setPicture(start_sprite);
}

void obj_col_gameFox::speak(Lines lines, Callback onEnd) {
  // The speech that is replaced must neither close this one's mouth nor swallow its callback.
  queue.destroy();
  col_fox_abort_help = false;
  // A speech that replaces another keeps the animation from before the first, or the fox would go
  // back to a talking phase such as "speak_1_2".
  if (!speaking()) col_fox_speak_anim = animation();
  returnToAnim = col_fox_speak_anim;
  col_fox_task = std::move(lines);
  col_fox_speak_cb = std::move(onEnd);
  setPicture(start_sprite);
  play(col_fox_speak_anim.starts_with("board") ? "speak_2_1" : "speak_1_1");
}

void obj_col_gameFox::laugh(Callback onEnd) {
  col_fox_laugth_cb = std::move(onEnd);
  if (!animation().starts_with("laughter")) col_fox_laugth_anim = animation();
  setPicture(start_sprite);
  play("laughter_1_1");
  speakLine("common/insp_laugh");
}

void obj_col_gameFox::endSpeech() {
  timedSpeech.stop();
  play(playing("speak_2_2") ? "speak_2_3" : "speak_1_3");
}

void obj_col_gameFox::step() {
  // Someone else's speech may have removed the queue, which then never calls back.
  if (isOneOf(animation(), "speak_1_2", "speak_2_2") && !queue && !col_fox_task.empty()) endSpeech();
}

void obj_col_gameFox::animationEnd(std::string_view ended) {
  if (isOneOf(ended, "speak_1_1", "speak_2_1")) {
    // The second phase must be playing before a cut speech is ended, since `endSpeech` picks
    // "speak_2_3" only when it finds "speak_2_2".
    play(nextPhase(ended));
    if (col_fox_abort_help) return endSpeech();
    if (!col_fox_task.empty()) queue = snd_qaplay(col_fox_task, {this, &obj_col_gameFox::endSpeech});
  } else if (isOneOf(ended, "speak_1_3", "speak_2_3")) {
    play(col_fox_speak_anim);
    col_fox_help = false;
    // Taken out of the field before it runs, because the callback may start a new speech that
    // stores its own there.
    const Callback onEnd = std::exchange(col_fox_speak_cb, {});
    if (!std::exchange(col_fox_abort_help, false)) onEnd();
  } else if (isOneOf(ended, "laughter_1_1", "laughter_1_2")) {
    play(nextPhase(ended));
  } else if (ended == "laughter_1_3") {
    play(col_fox_laugth_anim);
    std::exchange(col_fox_laugth_cb, {})();
  }
}

void obj_col_gameFox::anyPress() {
  // Only the first press during a hint gets through; the mark it sets lasts until the mouth has
  // closed, and there withholds the callback.
  if (!std::exchange(col_fox_help, false)) return;
  col_fox_abort_help = true;
  snd_lfstop();
  for (auto& level : all<obj_game_control>()) level.hintTimer.start(kAfterCutHint);
}

bool foxSpeak(const Lines& lines, const Callback& onEnd) {
  if (lines.empty() || !any<obj_col_gameFox>()) return false;
  for (auto& fox : all<obj_col_gameFox>()) fox.speak(lines, onEnd);
  return true;
}

// With no fox in the room the callback never comes, and the caller is not told.
void foxLol(const Callback& onEnd) {
  for (auto& fox : all<obj_col_gameFox>()) fox.laugh(onEnd);
}

void LevelFox::pressed() {
  if (resting()) onTap();
}

void LevelFox::cheer(Cheer kind) {
  setPicture(start_sprite);
  play(kind == Cheer::Dance || (kind == Cheer::Either && coinFlip()) ? "happy_2_1" : "happy_1_1");
}

void LevelFox::praise(Cheer kind) {
  cheer(kind);
  snd_foxHappy();
  random_insp();
}

void LevelFox::animationEnd(std::string_view ended) {
  // The two handlers share no animation name, so one ended phase is never advanced twice.
  obj_col_gameFox::animationEnd(ended);
  if (isOneOf(ended, "happy_1_1", "happy_1_2", "happy_2_1", "happy_2_2")) {
    play(nextPhase(ended));
  } else if (isOneOf(ended, "happy_1_3", "fun_1", "appear")) {
    play("idle");
  } else if (ended == "happy_2_3") {
    const std::string kept = std::exchange(returnToAnim, {});
    // A speech begun in mid-cheer leaves a name such as "happy_2_1" here; playing it again would
    // repeat the dance, so the fox rests instead.
    play(kept.empty() || kept.starts_with("happy") ? restingAnim : kept);
    onDanced();
  }
}

void LevelFox::draw(Canvas& canvas) {
  // Drawn first, to lie beneath the fox; the offset follows the scale, so at half size it is 18
  // instead of 36.
  if (hasShadow) canvas.draw(sprite("spr_col_fox_shadow"), pos + kFeet * scale, {.scale = scale, .alpha = alpha});
  drawSelf(canvas);
}

}  // namespace brevik
