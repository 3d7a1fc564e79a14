/*
 * Runs the high-five scene as a chain in which the end of one animation or spoken line starts the
 * next. The base class blurs the view, holds up the paw and waits; a target over the whole view
 * passes each press to the fox, which heeds it only during the waiting animation. The greeting fox
 * then fades out, or between levels also starts the next one, while the good-bye fox ends the
 * game.
 */
#include "course/greeting.hpp"

#include "course/kit.hpp"
#include "course/map.hpp"
#include "engine/device.hpp"
#include "services/hub.hpp"

namespace brevik {
namespace {

// Must equal the starting value of `stp`, or the fade would begin with a jump.
constexpr float kFadeFrames = 16;

bool betweenLevels() { return currentRoom() == Room::rm_trans; }

void reportHighFive(std::string_view key) {
  if (betweenLevels() && isOneOf(shared().cur_learn, Course::Colours, Course::Shapes, Course::Emotions)) {
    ums_new_send_event("higt_five", key, courseMinutes());
  }
}

}  // namespace

void drawFinishedLevel(Canvas& canvas, float darkness) {
  // Tinting the picture is the same as a black veil over it, at half the pixels.
  if (!shared().spr_screen) return canvas.fill(kBlack, darkness);
  // A darkness of 0.6 leaves the picture at 40 percent of its brightness.
  canvas.drawStretched(shared().spr_screen, view(), {.tint = mix(kWhite, kBlack, darkness)});
}

void HighFiveFox::create() {
  setPicture(loadSprite(kHighFiveFox, kHighFiveFile));
  if (currentRoom() == Room::rm_menu_game && shared().Change_Season == 0) setSkin("winter");
  play("action_1");
  pos = {view().left + 512, 256};
  depth = -99;
  rect = spawn<obj_blur_rect>(view().corner());
  rect->size = view().size();
  rect->tint = kBlack;
  rect->alpha = max_a;
  rect->brad = max_rad;
  rect->depth = -98;
  for (auto& fox : all<obj_map_fox>()) fox.hide();
  setTouchable(false);
  // Made after touch is switched off, since its press is what lets the scene go on.
  spawn<obj_fox_hi_target>(view().corner());
}

void HighFiveFox::ask(std::string_view line) {
  play("action_6");
  speakLine(line, {this, [this] { play("action_7"); }});
}

// Talking ends in action_7, which raises the paw into action_8, and there the fox waits. After the
// slap the last frame stays until the derived class acts.
void HighFiveFox::animationEnd(std::string_view ended) {
  if (ended == "action_7") play("action_8");
  if (ended == "action_9") holdLastFrame();
}

void HighFiveFox::tapped() {
  // Starting action_9 makes this test fail, so a second tap during the slap does nothing.
  if (!waitsForTap()) return;
  snd("snd_slap");
  play("action_9");
  slapped();
}

void obj_fox_hi::create() {
  reportHighFive("show");
  HighFiveFox::create();
  // Between levels the last frame covers the glass, and a shadow round the window the finished level's characters.
  rect->visible = !betweenLevels();
  if (betweenLevels()) setSkin("between");
  snd("snd_fox_enter");
}

// The whole run is action_1, action_2 with the first line, action_4, then the question through
// ask, and action_9 after the tap. Only then does `hide` let step begin the fade.
void obj_fox_hi::animationEnd(std::string_view ended) {
  HighFiveFox::animationEnd(ended);
  if (ended == "action_1") {
    play("action_2");
    if (betweenLevels()) seedFromClock();
    speakLine(betweenLevels() ? choose({"common/insp4", "common/insp5", "common/insp6"}) : "common/hi_highfive_01",
              {this, [this] { play("action_4"); }});
  } else if (ended == "action_4") {
    ask("common/hi_highfive_02");
  } else if (ended == "action_9") {
    if (betweenLevels()) colStartLvl(shared().cur_game + 1);
    visible = false;
    hide = true;
    destroyAll<obj_fox_hi_target>();
    for (auto& fox : all<obj_map_fox>()) {
      fox.popUp();
      snd("snd_pop");
    }
  }
}

void obj_fox_hi::slapped() {
  reportHighFive("tap");
  snd("snd_high_five");
}

void obj_fox_hi::step() {
  if (!hide) return;
  // The first step leaves 15 of 16 parts of the blur and tint, and the sixteenth removes pane and
  // fox. It must return there, because the lines below use the pane.
  if (--stp == 0) {
    setTouchable(true);
    rect.destroy();
    return destroy();
  }
  rect->alpha = float(stp) / kFadeFrames * max_a;
  rect->brad = float(stp) / kFadeFrames * max_rad;
}

void obj_fox_hi::draw(Canvas& canvas) {
  if (betweenLevels()) drawFinishedLevel(canvas, 0.6f);
  drawSelf(canvas);
}

void obj_fox_hi::roomEnd() { shared().spr_screen = {}; }

void obj_fox_hi::removed() {
  if (currentRoom() == Room::rm_menu_game && isRatingRun()) openRatingPrompt();
}

// Has no first line: action_4 follows the entrance directly, and the game ends only after the
// slap.
void obj_fox_bye::animationEnd(std::string_view ended) {
  HighFiveFox::animationEnd(ended);
  if (ended == "action_1") play("action_4");
  if (ended == "action_4") ask("common/bye_soon");
  if (ended == "action_9") endGame();
}

void obj_fox_hi_target::create() {
  maskBox = Rect::at({}, view().size());
  depth = -1000;
}

void obj_fox_hi_target::pressed() {
  for (auto& fox : all<HighFiveFox>()) fox.tapped();
}

}  // namespace brevik
