/*
 * Plays two films as chains of callbacks. The intro advances as an animation and then two voice
 * lines end; the outro keeps numbered animations and spoken lines in step through cnt, then
 * reports the viewing and continues.
 */
#include "courses/emotions/films.hpp"

namespace brevik {

void obj_intro_em::create() {
  ss_start();
  setPicture(sprite("spr_intro_emotions"));
  snd("em_intro");
}

void obj_intro_em::animationEnd(std::string_view ended) {
  if (ended != "action_1") return;
  play("action_2");
  snd_qlfplay({"emotions/emotions_intro_1"}, {this, &obj_intro_em::invite});
}

void obj_intro_em::invite() {
  setMix("action_2", "action_3", 0.2f);
  play("action_3");
  snd_qlfplay({"emotions/emotions_intro_2"}, {this, [] { colNextLvl(); }});
}

void obj_em_autro::create() {
  ss_start();
  setPicture(sprite("spr_em_autro"));
  play("idle");
  sayLine();
  snd("em_outro_loop", {.loop = true});
}

void obj_em_autro::sayLine() {
  snd_qlfplay({fmt::format("emotions/emotions_final_{}", cnt)}, {this, &obj_em_autro::lineEnded});
}

void obj_em_autro::lineEnded() {
  ++cnt;
  snd(choose({"em_outro_swish_1", "em_outro_swish_2"}));
  snd(choose({"em_outro_chime_1", "em_outro_chime_2"}));
  if (playing("idle") && !over) startStep();
}

void obj_em_autro::startStep() {
  play(fmt::format("action_{}", cnt - 1));
  sayLine();
}

void obj_em_autro::animationEnd(std::string_view ended) {
  if (ended == "action_10") {
    over = true;
    play("idle");
    snd_qlfplay({"emotions/emotions_final_12"}, {this, &obj_em_autro::finish});
  } else if (ended == fmt::format("action_{}", cnt - 2)) {
    startStep();
  }
}

void obj_em_autro::finish() {
  ums_new_send_event("em+final_video", "whole_watch", courseMinutes(Course::Emotions));
  auto_continue();
}

}  // namespace brevik
