/*
 * Leads through the exercises of a table, step by step, with animations and voice lines driving
 * each other. A step plays its "start" phase while its line is spoken; the end of the line brings
 * the "end" phase, and the end of that moves on to the next step. With voices off the animations
 * alone carry the sequence. The close button, the back key and the last closing line all finish in
 * `endBreak`.
 */
#include "course/eye_break.hpp"

#include "course/greeting.hpp"
#include "course/kit.hpp"
#include "services/tracker.hpp"

namespace brevik {
namespace {

struct Exercise {
  Lines steps;
  Lines closing;
};

// The place in this table, counted from 1, is part of the animation names, so the skeleton must
// have phases for each step listed here.
const Exercise kExercises[] = {
    {{"gymnastic/ex1_1", "gymnastic/ex1_2"}, {"gymnastic/inspiration_10", "gymnastic/next_exercise"}},
    {{"gymnastic/ex2_1", "gymnastic/ex2_2", "gymnastic/ex2_3"}, {"gymnastic/happened", "gymnastic/next_exercise"}},
    {{"gymnastic/ex_3_see_ceiling", "gymnastic/ex_3_see_floor"}, {"common/insp6", "gymnastic/next_exercise"}},
    {{"gymnastic/ex4_1", "gymnastic/ex4_2", "gymnastic/ex4_3"}, {"gymnastic/eye_rest"}},
    {{"gymnastic/ex5_1", "gymnastic/ex5_2"}, {"gymnastic/ex_final"}}};

}  // namespace

void obj_eyegym_fox::create() {
  ss_start();
  depth = -9999;
  setPicture(loadSprite("spr_gym", "eye_gym/eye_gymnastics.json"));
  auto& btn_cls = spawn<obj_btnClose>({roomSize().x - 50, 50}, Callback{this, &obj_eyegym_fox::endBreak});
  // As large as the home button of the level that it closes.
  btn_cls.setPicture(builtinSprite("spr_btnClose_large"));
  btn_cls.scale = both(0.75f);
  // A lower depth is nearer, so -10004 puts the button in front of the fox at -9999.
  btn_cls.depth = depth - 5;
  sayThenShow({"gymnastic/ex_1_come_on.ogg", "gymnastic/ex_1_tutorial.ogg"});
}

void obj_eyegym_fox::sayThenShow(Lines lines) {
  play("idle");
  snd_qlfplay(std::move(lines), {this, &obj_eyegym_fox::showStep});
}

// Exercise 2, step 3 and "start" give "ex2_3_start"; `animationEnd` goes by that suffix.
void obj_eyegym_fox::playPhase(std::string_view phase) { play(fmt::format("ex{}_{}_{}", cnt, cnn, phase)); }

void obj_eyegym_fox::showStep() {
  playPhase("start");
  // With voices off the line would end at once, before the eyes had moved.
  if (!shared().music) return;
  snd_qlfplay({kExercises[cnt - 1].steps[cnn - 1]}, {this, [this] { playPhase("end"); }});
}

void obj_eyegym_fox::animationEnd(std::string_view ended) {
  // While a line is spoken, "idle" fills the time until its callback plays "end".
  if (ended.ends_with("_start")) playPhase(shared().music ? "idle" : "end");
  if (ended.ends_with("_end")) stepDone();
}

void obj_eyegym_fox::stepDone() {
  const Exercise& exercise = kExercises[cnt - 1];
  if (++cnn <= int(exercise.steps.size())) return showStep();
  cnn = 1;
  // Each exercise runs twice: the first pass turns this on and starts again from step 1, the
  // second turns it off and goes on to the closing lines.
  repeatt = !repeatt;
  if (repeatt) return sayThenShow({"gymnastic/now_together"});
  if (cnt == int(std::size(kExercises))) {
    play("idle");
    return snd_qlfplay(exercise.closing, {this, &obj_eyegym_fox::endBreak});
  }
  ++cnt;
  sayThenShow(exercise.closing);
}

void obj_eyegym_fox::endBreak() {
  ss_stop();
  destroyAll<obj_btnClose>();
  destroy();
  shared().spr_screen = {};
  shared().cur_learn == Course::None ? room_goto_f(Room::rm_menu_game) : colStartLvl(shared().cur_game + 1);
}

void obj_eyegym_fox::removed() {
  if (shared().cur_learn == Course::None) return;
  ums_new_send_event(coursePrefix(shared().cur_learn) + "+eyes_gymnastics", fmt::format("exit_task_<{}>", cnt),
                     courseMinutes());
}

void obj_eyegym_fox::draw(Canvas& canvas) {
  drawFinishedLevel(canvas, 0.8f);
  drawSelf(canvas);
}

// A room left without `endBreak` still has to stop the sound and let go of the screen picture.
void obj_eyegym_fox::roomEnd() {
  ss_stop();
  shared().spr_screen = {};
}

}  // namespace brevik
