/*
 * Runs the memory game through the cards' animation ends and the controller's timers. A pressed
 * card turns up, and cameUp() compares it with the other busy card and restarts the timer that
 * turns the whole table down. A matched pair fades out and has the controller count it; when no
 * card is left, the praise plays and the level ends.
 */
#include "courses/numbers/starfish.hpp"

namespace brevik {
namespace {

// The controller has to exist whenever a card calls this; it deals the cards itself.
obj_control_numbers_repeat3& table() { return *first<obj_control_numbers_repeat3>(); }

}  // namespace

void obj_zvezda_rep3::create() {
  setPicture(sprite("spr_zvezda"));
  anim_set(*this, "idle", std::to_string(num));
  depth = -103;
}

void obj_zvezda_rep3::turnDown() {
  if (playing("idle_close")) return;
  play("turn_out");
  if (!std::exchange(flag, false)) snd("numbers_flip");
}

void obj_zvezda_rep3::pressed() {
  if (count<obj_zvezda_rep3>([](const auto& card) { return card.busy; }) >= 2) return;
  busy = true;
  if (playing("idle_close")) play("turn_to");
  if (!mixer().isPlaying("starfish_swap")) snd("starfish_swap");
  table().armHint();
  destroyAll<obj_tapHand>();
}

void obj_zvezda_rep3::animationEnd(std::string_view ended) {
  if (ended == "turn_out") {
    play("idle_close");
    // Frees the card for the next try, unless it is matched. A press made during the turn is
    // forgotten here.
    busy = del;
  } else if (ended == "turn_to") {
    play("idle_in");
  } else if (ended == "idle_in") {
    play("idle");
    cameUp();
  }
}

void obj_zvezda_rep3::cameUp() {
  auto* other = first<obj_zvezda_rep3>([this](const auto& card) { return card.busy && &card != this; });
  // A lone card stays up for 70 frames, a pair for 30. A matched pair, fading by 0.05 a step, is
  // gone in about 20, before the table turns.
  table().turnAllDown.start(other ? 30_frames : 70_frames);
  if (!other || other->num != num) return;
  for (auto* card : {this, other}) {
    card->del = true;
    card->play("idle_stay");
  }
}

void obj_zvezda_rep3::step() {
  if (!del || !fadeOut(*this, 0.05f)) return;
  destroy();
  // Both cards of a pair finish fading together and start the same timer, so the pair is counted
  // once, a frame later, when neither is left to be found.
  table().pairGone.start(1_frames);
}

void obj_control_numbers_repeat3::create() {
  obj_game_control::create();
  depth = 100;
  std::vector<int> arr;
  for (const int number : irandom_arr(1, 9, 4)) arr.insert(arr.end(), 2, number);
  shuffle(arr);
  spawn<obj_bg_num_rep3>(roomCentre());
  for (int i = 0; i < std::ssize(arr); ++i) spawn<obj_zvezda_rep3>({160 + 240 * (i / 2), 140 + 250 * (i % 2)}, arr[i]);
  turnAllDown.start(60_frames);
  armHint();
  snd_qlfplay({minigameLine(5, 1)});
  snd("numbers_deep", {.loop = true});
}

void obj_control_numbers_repeat3::hideNumbers() {
  for (auto& card : all<obj_zvezda_rep3>()) card.turnDown();
}

void obj_control_numbers_repeat3::countPair() {
  reportMove("dig+star", fmt::format("find_match_<{}>", ++cnt));
  if (any<obj_zvezda_rep3>()) return snd_dragSucc();
  // The table would stand empty under the praise: the starfish come back and dance.
  for (auto& seabed : all<obj_bg_num_rep3>()) seabed.play("happy");
  snd_qlfplay({kNumbersPraise});
  snd_foxHappy();
  levelEnd.start(60_frames);
}

void obj_control_numbers_repeat3::hintDue() {
  armHint();
  // A matched pair is fading away: the hint points at a pair still to be found, or at nothing.
  const auto unmatched = [](const obj_zvezda_rep3& card) { return !card.del; };
  const auto* chosen = first<obj_zvezda_rep3>(unmatched);
  if (!chosen) return;
  for (auto& card : all<obj_zvezda_rep3>()) {
    if (unmatched(card) && card.num == chosen->num) showNumbersTap(card.pos);
  }
  ++help_cnt;
}

}  // namespace brevik
