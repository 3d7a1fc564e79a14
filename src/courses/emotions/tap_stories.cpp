/*
 * Turns taps into story steps for two scenes that share TapHints. A scene takes a tap only when
 * its own state allows it, then calls tapped() to count it; the end of the animation or line that
 * follows lets in the next tap or starts the ending. Scene and hints refer to each other: the leaf
 * scene spawns its hints, while emotions_control_6 is itself the hints and spawns its scene.
 */
#include "courses/emotions/tap_stories.hpp"

namespace brevik {
namespace {

constexpr int kLeaves = 6;
constexpr Vec2 kLeafyBranch{763, 336};
constexpr int kLastJoyStep = 5;

}  // namespace

void TapScene::draw(Canvas& canvas) {
  drawSelf(canvas);
  ending.move_surf(canvas);
}

void TapHints::pointAtMove() {
  auto& hand = showTapHand(spot);
  if (handMakesMove()) hand.cb_obj = Ref<mtObj>(scene);
}

void TapHints::tapped(std::string_view noun) {
  stopHint();
  ++kill;
  reportStep(noun);
  destroyAll<obj_tapHand>();
}

void em3_char::animationEnd(std::string_view ended) {
  if (ended == "idle_1") return;
  // takesTap() requires idle_1, so the ladybird is back in it before onFed arms the next hint.
  play("idle_1");
  if (ended == "eat_1") onFed();
}

void emotions_control_repeat3::create() {
  hints = spawn<TapHints>({}, "1_2", kLeafyBranch);
  hints->scene = this;
  ladybird = spawn<em3_char>(roomCentre(), Callback{this, &emotions_control_repeat3::leafEaten});
  setPicture(sprite("spr_em3_fox"));
  narrate({"1_1", "1_2"}, {this, [this] {
                             started = true;
                             hints->armHint();
                             hints->instructed();
                           }});
}

bool emotions_control_repeat3::takesTap() const {
  return started && hints->kill < kLeaves && ladybird->playing("idle_1");
}

void emotions_control_repeat3::pressed() {
  if (!takesTap()) return;
  // Comes first because it raises kill: the first tap then hides list_1 in the scene and gives the
  // ladybird that same leaf, and the sixth uses list_6.
  hints->tapped("items");
  snd("em3_pluck");
  snd("em3_munch");
  const std::string leaf = fmt::format("list_{}", hints->kill);
  setSlotColor(leaf, kWhite, 0);
  anim_set(*ladybird, "eat_1", leaf);
}

void emotions_control_repeat3::animationEnd(std::string_view ended) {
  if (ended != "action_1") return;
  play("idle_1");
  // With voices off the opening lines were over long before the ladybird had landed.
  if (started) hints->armHint();
}

void emotions_control_repeat3::leafEaten() {
  if (hints->kill < kLeaves) return hints->armHint();
  narrate({"2"}, {this, [this] { ending.begin(); }});
}

void obj_bg_em6::create() {
  setPicture(sprite("spr_svin_jeludi"));
  if (!shared().music) return;
  narrate({"1"}, {this, [this] {
                    tap_block = false;
                    hints->instructed();
                  }});
}

void obj_bg_em6::pressed() {
  if (std::exchange(tap_block, true)) return;
  ss_stop();
  snd_tapCorrect();
  snd("em6_tap");
  play(fmt::format("action_{}", ++st));
  hints->tapped("tap");
}

void obj_bg_em6::animationEnd(std::string_view ended) {
  if (ended != fmt::format("action_{}", st)) return;
  // Left alone, action_1 runs on into action_2, and three taps play actions 3 to 5. A tap taken
  // during action_1 only starts action_2 early, so that visit needs four.
  if (st == 1) return play(fmt::format("action_{}", ++st));
  play(fmt::format("idle_{}", st + 1));
  snd("em6_loop", {.loop = true});
  if (st == 2) {
    // No line will open the taps when voices are off, or when an early tap started this action.
    if (!shared().music) tap_block = false;
    if (hints->kill > 0) openTaps();
    return;
  }
  const bool last = st == kLastJoyStep;
  // Steps 3, 4 and 5 speak 2_1, 2_2 and 2_3. Taps stay refused until the line is over, and after
  // step 5 they are not opened again.
  narrate({fmt::format("2_{}", st - 2)}, {this, last ? &obj_bg_em6::endStory : &obj_bg_em6::openTaps});
  if (last) snd("em6_final");
}

void obj_bg_em6::openTaps() {
  tap_block = false;
  hints->armHint();
}

void obj_bg_em6::endStory() {
  ss_stop();
  ending.begin();
}

void emotions_control_6::create() {
  TapHints::create();
  hurryFirstRun();
  scene = spawn<obj_bg_em6>(roomCentre(), *this);
}

}  // namespace brevik
