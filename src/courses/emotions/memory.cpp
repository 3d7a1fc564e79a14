/*
 * Runs a pairs game after a short film. The film object speaks two lines, spawns the stage and
 * destroys itself; the stage deals ten cards and waits. The cards enforce the rules themselves
 * through md and their current animation, and tell the stage of each pair found and each card
 * gone. The last card gone leads through a fade and a closing line to the StoryEnd.
 */
#include "courses/emotions/memory.hpp"

namespace brevik {
namespace {

constexpr int kTurnsDownAt = 30;

}  // namespace

kard_repeat10::kard_repeat10(emotions_control_minigame_repeat10& of, int shows, bool inBottomRow)
    : face(shows), game(of), bottomRow(inBottomRow) {}

kard_repeat10* kard_repeat10::twin() const {
  return first<kard_repeat10>([this](const kard_repeat10& card) { return &card != this && card.face == face; });
}

void kard_repeat10::create() {
  setPicture(sprite("spr_kard"));
  anim_set(*this, "idle_2", std::to_string(face));
  alpha = 0;
}

void kard_repeat10::step() {
  fadeIn(*this, kStoryFade);
  // A face-up card turns itself down at frame 30 of idle_2, after the deal as after a press. A
  // running matched timer keeps a found pair up until it flies.
  if (!playing("idle_2") || !atFrame(kTurnsDownAt) || matched.running()) return;
  play("action_2");
  md = false;
}

void kard_repeat10::pressed() {
  const auto open = [](const kard_repeat10& card) { return card.md; };
  const auto turningDown = [](const kard_repeat10& card) { return card.playing("action_2"); };
  // A matched card keeps md until it is destroyed, so a pair in flight still counts as two and
  // blocks a third card. A card turning down has already lost md, hence the separate test for
  // action_2.
  if (md || count<kard_repeat10>(open) >= 2 || any<kard_repeat10>(turningDown)) return;
  auto* other = first<kard_repeat10>(open);
  game->stopHint();
  snd("em10_flip");
  md = true;
  dealt = false;
  play("action_1");
  if (!other) return;
  other->stayUp();
  // stayUp() restarts the first card's idle_2 now and this timer does so again 14 frames on, so in
  // a wrong pair that card turns down about 44 frames after the second press.
  other->otherTurned.start(14_frames);
  if (other->face != face) return;
  matched.start(30_frames);
  other->matched.start(30_frames);
  game->pairFound();
}

void kard_repeat10::flyAway() {
  snd("em10_fly");
  play(bottomRow ? "action_4" : "action_3");
}

void kard_repeat10::animationEnd(std::string_view ended) {
  if (ended == "action_1") {
    stayUp();
  } else if (ended == "action_2") {
    play("idle_1");
    // The turn after the deal arms no hint. pressed() clears dealt too, so a card tapped while
    // still showing from the deal does arm it on going down.
    if (!std::exchange(dealt, false)) game->armHint();
  } else if (isOneOf(ended, "action_3", "action_4")) {
    destroy();
    game->cardGone();
  }
}

void emotions_control_minigame_repeat10::create() {
  EmotionsStage::create();
  depth = 100;
  kill = 1;
  helpedWith = false;
  setPicture(sprite("spr_em_repeat10_bg"));
  // With voices off the line is over before the cards are dealt, too early for a hand to start the timer.
  armHint();
  narrate({instruction()}, {this, &EmotionsStage::instructed});

  std::array arr{1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  shuffle(arr);
  for (int i = 0; i < int(arr.size()); ++i) {
    // Columns fill top card first: i = 7 gives column 3, bottom row, at (728, 390).
    spawn<kard_repeat10>({188 + 180 * (i / 2), 140 + 250 * (i % 2)}, *this, arr[i], i % 2 == 1);
  }
}

void emotions_control_minigame_repeat10::pointAtMove() {
  auto* card = first<kard_repeat10>();
  const bool makesMove = handMakesMove();
  // showHand() has checked waiting(), so card exists; its twin may already be destroyed.
  for (auto* each : {card, card->twin()}) {
    if (each) showTapHand(*each, makesMove);
  }
}

void emotions_control_minigame_repeat10::pairFound() {
  snd("em10_match");
  reportStep("items");
  ++kill;
}

void emotions_control_minigame_repeat10::cardGone() {
  // The card destroys itself before calling here, so only the tenth finds none left and the ending
  // starts once.
  if (waiting()) return armHint();
  stopHint();
  // The closing line is said over the alpaca who was helped, not over an empty cloth.
  spawn<AlpacaPleased>(roomCentre());
  // Once she is in sight, so that the still under the mask shows her too when the voices are off.
  spawn<SceneFade>({}, Callback{this, &emotions_control_minigame_repeat10::sayClosingLine});
}

void emotions_control_minigame_repeat10::sayClosingLine() {
  narrate({"2_2"}, {this, [this] { ending.begin(); }});
}

void AlpacaPleased::create() {
  depth = -100;
  setPicture(sprite("spr_action"));
  play("action_3");
}

void AlpacaPleased::animationEnd(std::string_view ended) {
  if (ended == "action_3") play("idle_3");
}

void emotions_control_minigame_repeat10::draw(Canvas& canvas) {
  drawSelf(canvas);
  ending.move_surf(canvas);
}

void emotions_control_repeat10::create() {
  obj_game_control::create();
  depth = -100;
  setPicture(sprite("spr_action"));
  snd("em10_loop", {.loop = true});
  snd("em10_opening");
  narrate({"1_2"}, {this, &emotions_control_repeat10::focus});
}

void emotions_control_repeat10::focus() {
  ss_stop();
  setMix("action_1", "action_2", 0.2f);
  play("action_2");
  snd("em10_second_part");
  narrate({"1_3"}, {this, &emotions_control_repeat10::dealCards});
}

void emotions_control_repeat10::animationEnd(std::string_view ended) {
  if (ended == "action_2") holdLastFrame();
}

void emotions_control_repeat10::dealCards() {
  // With voices off this is the room's first frame, and the last frame drawn is another room's.
  if (shared().music) spawn<SceneFade>();
  spawn<emotions_control_minigame_repeat10>(roomCentre());
  destroy();
}

}  // namespace brevik
