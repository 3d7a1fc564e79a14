/*
 * Ties the sound session to the room and turns the level's counters into events. An expired hint
 * marks the foxes before it calls hintDue, so an override finds them marked. The next button gets
 * its picture one frame after it is made.
 */
#include "course/level.hpp"

#include "audio/sounds.hpp"
#include "core/sprites.hpp"
#include "course/fox.hpp"
#include "services/analytics.hpp"

namespace brevik {

void obj_game_control::create() { ss_start(); }
void obj_game_control::roomEnd() { ss_stop(); }

void obj_game_control::hintExpired() {
  for (auto& fox : all<obj_col_gameFox>()) fox.col_fox_help = true;
  hintDue();
}

void obj_game_control::reportMove(std::string_view event, std::string_view key) {
  ums_new_send_event(event, key, std::exchange(help_cnt, 0));
}

void obj_col_btnNext::create() {
  depth = -150;
  if (fadesIn) alpha = 0;
  appear.start(1_frames);
}

void obj_col_btnNext::show() {
  setPicture(builtinSprite("spr_btnNext1"));
  play("action");
}

void obj_col_btnNext::pressed() {
  snd(kClickSound);
  activate();
}

void obj_col_btnNext::step() {
  if (fadesIn && visible) alpha = approach(alpha, 1, 0.1f);
}

void reportLevelEnd(std::string_view event, int stepsPerRound) {
  ums_new_send_event(event, "tap_next", courseMinutes());
  const auto* level = first<obj_game_control>();
  // Rounds are rounded up: 7 steps at 3 a round give (7 + 3 - 1) / 3 = 3.
  if (level && stepsPerRound > 0)
    ums_new_send_event(event, "loop", (level->loop_cnt + stepsPerRound - 1) / stepsPerRound);
}

}  // namespace brevik
