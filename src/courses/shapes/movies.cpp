/*
 * Runs the intro and the outro by chaining animations, the end of one starting the next. The
 * intro's front layer also waits for speech, and takes the background along with it.
 */
#include "courses/shapes/movies.hpp"

namespace brevik {

void obj_anim::create() {
  ss_start();
  setPicture(sprite("spr_intro"));
  play("action_1");
  snd("sfx_shapes_intro");
}

void obj_anim::animationEnd(std::string_view ended) {
  if (ended == "action_1") {
    play("action_2");
    // The line may outlast the animation, so its end only sets a flag; "action_3" starts when
    // "action_2" next ends after that.
    speakLine("shapes/shapes_intro_1", {this, [this] { bol = true; }});
  } else if (ended == "action_2" && bol) {
    play("action_3");
    for (auto& back : all<obj_anim_bg>()) back.play("action_3");
    speakLine("shapes/shapes_intro_2", {this, [] { colNextLvl(); }});
  }
}

void obj_anim_bg::create() {
  depth = 1;
  setPicture(sprite("spr_intro_bg"));
  play("action_1");
}

void obj_anim_bg::animationEnd(std::string_view ended) {
  // The background does not leave "action_2" by itself; the front layer moves both on at the same
  // moment.
  if (ended == "action_1") play("action_2");
  if (ended == "action_3") play("action_4");
}

void obj_anim_outro::create() {
  ss_start();
  depth = 100;
  setPicture(sprite("spr_outro"));
  snd_qlfplay({"shapes/shapes_intro_the_end"});
  snd("sfx_shapes_outro");
}

void obj_anim_outro::animationEnd(std::string_view ended) {
  if (ended == "action_1") return play("action_2");
  ums_new_send_event(shapesEvent(), "whole_watch", courseMinutes());
  auto_continue();
}

}  // namespace brevik
