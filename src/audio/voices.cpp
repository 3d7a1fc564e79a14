/*
 * Plays spoken lines, singly or in queues, and reports their end through callbacks. A line opens
 * its sound in `create`, follows the mixer position in `step`, and ends by destroying itself and
 * then calling back. A queue gives its lines a callback to its own `speakNext`, so the end of one
 * line starts the next until the list runs out. The last indices of praise and mistake lines are
 * kept in the run state.
 */
#include "audio/voices.hpp"

#include <fmt/core.h>

#include "core/hooks.hpp"
#include "core/shared.hpp"
#include "engine/events.hpp"
#include "engine/random.hpp"
#include "engine/world/world.hpp"

namespace brevik {
namespace {

constexpr Frames kStalledAfter = 10_frames;

constexpr std::string_view kPraise[] = {"common/insp1",     "common/insp2",        "common/insp3",   "common/insp4",
                                        "common/insp5",     "common/insp6",        "common/insp7",   "common/insp8",
                                        "colors/rep2_good", "colors/rep2_correct", "colors/rep2_yes"};
constexpr std::string_view kMistakes[] = {"common/mistake1", "common/mistake2",  "common/mistake3",
                                          "common/mistake4", "colors/rep1_nope", "colors/rep1_not_that",
                                          "colors/rep1_oops"};

// The index last chosen from each list; -1 stands for no choice yet, as it matches no index.
struct Picks {
  int prev_insp_snd_id = -1;
  int prev_mistake_snd_id = -1;
};

std::string_view pick(std::span<const std::string_view> lines, int& memory) {
  memory = pickOther(int(lines.size()), memory);
  return lines[memory];
}

}  // namespace

void obj_fsnd::create() {
  // The search starts after the last slash, so a dot in a folder name is not taken for an
  // extension. Without a slash, `npos + 1` wraps to 0 and the whole name is searched.
  const size_t dot = name.find('.', name.rfind('/') + 1);
  const std::string file = dot == std::string::npos ? name + ".ogg" : name;
  const std::string_view id = std::string_view(name).substr(0, dot);
  for (const std::string_view language : {std::string_view(shared().locale), {"en"}}) {
    f_name = fmt::format("sound/{}/{}", language, file);
    if (const auto stream = Stream::open(f_name)) {
      // With voices off the line still plays, at gain 0, so its position moves and the callback
      // comes at the usual time.
      sound = mixer().play(*stream, id, {.gain = shared().music ? 1.f : 0.f});
      is_set = true;
      return emit(Event::Kind::Voice, id, language);
    }
  }
  missing("voice", id);
  finish();
}

void obj_fsnd::step() {
  if (!is_set) return;
  const double position = mixer().position(sound);
  // A sound that never starts stays at 0, which equals the first `pre_pos`, so it counts as
  // stalled too. A stalled line finishes without the pause.
  kill = position == std::exchange(pre_pos, position) ? kill + 1 : 0;
  if (kill >= kStalledAfter) return finish();
  if (position > 0) {
    is_playing = true;
  } else if (is_playing) {
    // Later steps then return early, so they cannot end the line a second time while `endPause`
    // runs.
    is_set = false;
    pd > 0 ? endPause.start(pd) : finish();
  }
}

void obj_fsnd::finish() {
  destroy();
  cb();
}

void VoiceQueue::speakNext() {
  if (snd_ind >= sounds.size()) {
    destroy();
    return cb();
  }
  // A missing line calls back inside `spawn`, and the line after it is then the one that speaks.
  auto& line = spawn<obj_fsnd>({}, sounds[snd_ind++], Callback{this, &VoiceQueue::speakNext}, 0, true);
  // A line that finished inside `spawn` has already run a nested `speakNext`, which stored the
  // line now speaking. Storing this one as well would overwrite that reference, and `removed`
  // would then miss the line being heard.
  if (line.exists()) speaking = line;
}

void speakLine(std::string_view line, Callback onEnd, Frames pause) {
  spawn<obj_fsnd>({}, line, std::move(onEnd), pause, true);
}

Ref<obj_fsnd> snd_fplay(std::string_view line, Callback onEnd, Frames pause) {
  if (!shared().music) return {};
  return spawn<obj_fsnd>({}, line, std::move(onEnd), pause, false);
}

void snd_qlfplay(Lines lines, Callback onEnd) {
  // An empty list gets no callback here, whereas in `snd_qaplay` it makes a queue that calls back
  // from its `create`.
  if (lines.empty()) return;
  if (!shared().music) return onEnd();
  spawn<VoiceQueue>({}, std::move(lines), std::move(onEnd));
}

Ref<VoiceQueue> snd_qaplay(Lines lines, Callback onEnd) {
  destroyAll<VoiceQueue>();
  return spawn<VoiceQueue>({}, std::move(lines), std::move(onEnd));
}

void snd_lfstop() {
  // The queues are skipped to their end first. Otherwise the callback of a cut line would make its
  // queue speak the next one.
  for (auto& queue : all<VoiceQueue>()) queue.skipRest();
  for (auto& line : all<obj_fsnd>()) {
    if (line.voice) line.cut();
  }
}

void random_insp() { speakLine(pick(kPraise, runState<Picks>().prev_insp_snd_id)); }

void random_mistake(bool viaFox) {
  // The choice is made before the branch, so both ways of speaking share one memory.
  const std::string_view line = pick(kMistakes, runState<Picks>().prev_mistake_snd_id);
  viaFox ? hooks().foxSpeak(line) : speakLine(line);
}

}  // namespace brevik
