#include "course/legacy.hpp"

#include <fmt/core.h>

#include "course/profiles.hpp"

namespace brevik {

void colFoxSpeak_e(obj_col_gameFox& fox, Callback target) { fox.speak({}, std::move(target)); }

void colFoxSpeak(obj_col_gameFox& fox, Frames frames, Callback target) {
  colFoxSpeak_e(fox, std::move(target));
  fox.timedSpeech.start(frames);
}

void colFoxSpeak_(obj_col_gameFox& fox, std::string_view line, Callback target) {
  colFoxSpeak_e(fox, std::move(target));
  speakLine(line, {&fox, &obj_col_gameFox::endSpeech});
}

int getHelpMode(std::string_view name) {
  constexpr int kFullBudget = 4;
  const std::string key = fmt::format("help_c_{}", name);
  const int left = profile().integer(key, kFullBudget);
  if (left <= 0) return left;
  profile().set(key, left - 1);
  saveProfile();
  return left - 1;
}

}  // namespace brevik
