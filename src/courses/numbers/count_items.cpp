/*
 * Asks how many things a scene shows and moves on when the child taps the right number. The
 * controller shuffles the scenes and shows one at a time; a tapped scene plays its action, reports
 * its answer and, when the action ends, asks for the next.
 */
#include "courses/numbers/count_items.hpp"

namespace brevik {
namespace {

constexpr int kRounds = 6;
/// The first of each scene's two questions.
constexpr int kQuestions[] = {3, 9, 1, 7, 5, 11, 13};

}  // namespace

void obj_bg_num_rep1::create() {
  setPicture(sprite(fmt::format("spr_bg{}", scene)));
  play(fmt::format("idle_{}", mode));
  depth = -101;
}

// Picks one of two neighbouring lines: scene 1 gets 3 or 4, scene 2 gets 9 or 10.
void obj_bg_num_rep1::ask() const { snd_qlfplay({minigameLine(1, kQuestions[scene - 1] + randomInt(0, 1))}); }

void obj_bg_num_rep1::pressed() {
  if (std::exchange(busy, true)) return;
  snd_lfstop();
  destroyAll<obj_tapHand>();
  play(fmt::format("action_{}", mode));
  for (auto& game : all<obj_control_numbers_repeat1>()) game.answered(mode);
}

void obj_bg_num_rep1::anyPress() {
  lastPress = mt_mouse;
  // The frame's delay lets pressed set busy first, so that a right answer isn't also taken for a
  // miss.
  missCheck.start(1_frames);
}

void obj_bg_num_rep1::missed() {
  if (busy || any<VoiceQueue>()) return;
  const bool onFox = lastPress.x < 170 && lastPress.y > 280;
  onFox ? ask() : snd_dragFail();
}

void obj_bg_num_rep1::step() {
  if (busy && frame >= float(frameCount() - 20) && !std::exchange(zatuhanie, true)) dropCurtain();
}

void obj_bg_num_rep1::animationEnd(std::string_view) {
  if (!busy) return;
  holdLastFrame();
  for (auto& game : all<obj_control_numbers_repeat1>()) game.nextScene();
}

void obj_control_numbers_repeat1::create() {
  obj_game_control::create();
  armHint();
  shuffle(list);
  nextScene();
}

void obj_control_numbers_repeat1::nextScene() {
  // Six of the seven shuffled scenes are shown. ind is already 6 while the sixth is up, and so
  // answered gives the praise then.
  if (ind == kRounds) return colNextLvl(Walk::Yes);
  destroyAll<obj_bg_num_rep1>();
  spawn<obj_bg_num_rep1>(roomCentre(), list[ind++]).ask();
}

void obj_control_numbers_repeat1::answered(int mode) {
  reportMove("dig+count_items", fmt::format("tap_digit_item_<{}>", mode));
  armLaterHint();
  if (ind >= kRounds) return snd_qlfplay({kNumbersPraise});
  snd(fmt::format("numbers_tune_{}", mode));
  snd_foxHappy();
}

void obj_control_numbers_repeat1::hintDue() {
  ++help_cnt;
  for (auto& scene : all<obj_bg_num_rep1>()) showNumbersTap(scene.box().corner() + Vec2{100, 100});
  armLaterHint();
}

}  // namespace brevik
