/*
 * Asks for the sum of two random numbers and runs one callback for a right answer, another for a
 * wrong one or a close. The dialog hands its own pass and fail to the buttons, and both report the
 * result, run the caller's callback and destroy the dialog, whose parts go with it.
 */
#include "parental/gate.hpp"

#include <fmt/core.h>

#include "audio/voices.hpp"
#include "core/drawing.hpp"
#include "core/room_change.hpp"
#include "core/sprites.hpp"
#include "core/utilities.hpp"
#include "course/greeting.hpp"
#include "engine/random.hpp"
#include "services/analytics.hpp"

namespace brevik {
namespace {

constexpr float kGateDepth = -9001;
constexpr Color kTaskColor{43, 114, 179};
constexpr int kAnswers = 4;

}  // namespace

// spawn runs `create` before the callbacks are filled in. That works because the buttons hold pass
// and fail, which read them only when the dialog ends.
void captcha(Callback onRight, Callback onWrong, std::optional<Room> room) {
  auto& gate = spawn<obj_captcha>({512, 256});
  gate.tar_ind = std::move(onRight);
  gate.tar_find = std::move(onWrong);
  gate.goToRoom = room;
}

void obj_captcha::create() {
  const Callback right{this, &obj_captcha::pass};
  const Callback wrong{this, &obj_captcha::fail};
  // A positive `nearer` lowers the depth and brings a part forward: the blocker gets -9000, behind
  // the dialog at -9001, and the buttons -9002.
  const auto own = [this](Object& part, float nearer) {
    part.depth = depth - nearer;
    parts.emplace_back(part);
  };
  depth = kGateDepth;
  own(spawn<obj_scrblock>(pos, wrong), -1);
  setPicture(loadSprite("spr_dialog_2", "menu/spr_frame_0.png"));
  answerBox = loadSprite("spr_text_frame_small", "menu/spr_small_frame.png");
  emblem = builtinSprite("spr_gate_emblem");

  addends = {randomInt(5, 15), randomInt(5, 15)};
  const int sum = addends[0] + addends[1];
  std::vector<int> answers = irandom_arr(10, 20, kAnswers);
  // Puts the sum in a random slot unless it is there already: for 7 + 9, some button must show 16.
  if (std::ranges::count(answers, sum) == 0) answers[randomInt(0, kAnswers - 1)] = sum;
  for (int i = 0; i < kAnswers; ++i) {
    own(spawn<obj_btnCapt>(pos + Vec2{-180 + 120 * i, 80}, answers[i], sum, right, wrong), 1);
  }

  auto& cross = spawn<obj_btnClose>({758, 106}, wrong);
  cross.setPicture(loadSprite("spr_gate_close", "menu/spr_btn_close.png"));
  cross.scale = both(0.46f);
  own(cross, 1);
}

// The callback runs while the dialog and its blocker still exist. The obj_fsnd objects go before
// it, so those it makes stay; `fail` clears them after its callback.
void obj_captcha::pass() {
  ums_new_send_event("main_menu", "captcha_<1>", shared().runCount);
  destroyAll<obj_fsnd>();
  tar_ind();
  destroy();
  if (goToRoom) room_goto_f(*goToRoom);
}

void obj_captcha::fail() {
  tar_find();
  destroyAll<obj_fsnd>();
  destroy();
  ums_new_send_event("main_menu", "captcha_<0>", shared().runCount);
}

// The parts are objects of the world in their own right and would stay on the screen without this.
void obj_captcha::removed() {
  for (const auto& part : parts) part.destroy();
}

void obj_captcha::draw(Canvas& canvas) {
  canvas.fill(kBlack, 0.6f);
  drawSelf(canvas);
  canvas.draw(emblem, pos + Vec2{0, -158});
  canvas.text(fmt::format("{} + {} =", addends[0], addends[1]), pos + Vec2{12, -46}, {fnt_default.size, {1, 0.5}},
              {.scale = both(0.74f), .tint = kTaskColor});
  canvas.draw(answerBox, pos + Vec2{100, -46});
}

void obj_btnCapt::create() {
  setPicture(builtinSprite("spr_btnCapt"));
  obj_btn::create();
  adaptive = false;
  frame = 1;
  frameSpeed = 0;
}

void obj_btnCapt::draw(Canvas& canvas) {
  drawSelf(canvas);
  canvas.text(std::to_string(val), pos, fnt_default, {.scale = scale * 0.62f});
}

void obj_btnParental::create() {
  setPicture(builtinSprite("spr_btnParental"));
  obj_btn::create();
}

void obj_btnParental::activate() {
  // The gate, the pack download and every other dialog of the menu stand on a blocker.
  if (any<obj_scrblock>() || any<HighFiveFox>()) return;
  // The room is left at its default, so a right answer leads to rm_parental.
  captcha({});
  speakLine("ask_adults_help");
}

}  // namespace brevik
