// Routines kept for older callers.
#pragma once

#include "course/fox.hpp"

namespace brevik {

/// The fox talks for so many frames, through one line, or until someone calls its `endSpeech`.
void colFoxSpeak(obj_col_gameFox& fox, Frames frames, Callback target);
void colFoxSpeak_(obj_col_gameFox& fox, std::string_view line, Callback target);
void colFoxSpeak_e(obj_col_gameFox& fox, Callback target);

/// Counts one use of a named hint budget in the profile, and gives what is left.
int getHelpMode(std::string_view name);

}  // namespace brevik
