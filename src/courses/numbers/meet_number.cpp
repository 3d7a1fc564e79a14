/*
 * Carries the child from the ship's deck to a tap on the number, driven by callbacks and animation
 * ends. The deck spawns obj_control_learn1, which builds the number's scene, while the deck's own
 * animation still runs; when that ends, obj_control_learn0 spawns the fox and leaves. Fox and
 * number then steer each other: the fox unlocks the number as it starts to speak and arms its hint
 * when it is done, and a tap makes the fox celebrate. The end of the celebration calls
 * obj_control_learn1::finish, which opens the next stage.
 */
#include "courses/numbers/meet_number.hpp"

#include <charconv>

#include "courses/numbers/clean_digit.hpp"
#include "engine/store/files.hpp"

namespace brevik {

/// The animations of one way in which the fox comes to a scene.
struct obj_fox_numbers::Variant {
  std::string_view appear, speech, afterSpeech, repeat;
  float repeatMix;
  std::string_view idle, success;
  float successMix;
};

namespace {

constexpr int kArrivalFrame = 138;
constexpr Frames kTapHintDelay = 520_frames;

// clang-format off
constexpr obj_fox_numbers::Variant
    kOnFoot   {"appear",       "speak_1_2",       "speak_1_3",       "speak_2_1",       0.5f, "board_1_2",       "board_1_3",       0},
    kInWater  {"appear_water", "speak_1_1_water", "idle_2_water",    "speak_1_1_water", 1,    "idle_2_water",    "board_1_3_water", 1},
    kInBoat   {"appear_boat",  "speak_2_1_boat",  "idle_board_boat", "speak_2_1_boat",  1,    "idle_board_boat", "board_1_2_boat",  1},
    kInBalloon{"appear_boat",  "speak_2_1_boat",  "idle_board_boat", "speak_2_1",       0.5f, "board_1_2",       "board_1_3",       0};

// What follows when an animation ends, and the blend into it. On foot, success runs board_1_3,
// happy_1_1, happy_1_2, happy_1_3 and then, with a blend of 0.3, idle_2, whose end closes the
// stage.
constexpr struct {
  std::string_view ended, next;
  float mix = 0;
} kChains[] = {
    {"appear", "speak_1_1"},    {"speak_1_3", "board_1_1"}, {"board_1_1", "board_1_2"}, {"speak_2_1", "speak_2_2"},
    {"board_1_3", "happy_1_1"}, {"happy_1_1", "happy_1_2"}, {"happy_1_2", "happy_1_3"}, {"happy_1_3", "idle_2", 0.3f},
    {"board_1_3_water", "happy_2_2_water", 1},              {"board_1_2_boat", "happy_2_1_boat", 1}};

// The index is the taught number, 0 to 10; higher numbers get no scene sounds. Rows with fewer
// than three loops end in null pointers, which startSceneSounds skips.
constexpr std::array<const char*, 3> kSceneLoops[] = {
    {"numbers_surf", "numbers_gulls", "numbers_breeze"},
    {"numbers_surf"},
    {"numbers_surf", "numbers_breeze", "numbers_gulls"},
    {"numbers_brook", "numbers_breeze"},
    {"numbers_surf", "numbers_gulls", "numbers_breeze"},
    {"numbers_surf", "numbers_brook", "numbers_gulls"},
    {"numbers_brook", "numbers_breeze"},
    {"numbers_deep"},
    {"numbers_surf", "numbers_breeze", "numbers_gulls"},
    {"numbers_surf", "numbers_gulls"},
    {"numbers_breeze", "numbers_brook"}};
// clang-format on

void startSceneSounds(int n) {
  if (n >= std::ssize(kSceneLoops)) return;
  for (const char* loop : kSceneLoops[n]) {
    if (loop) snd(loop, {.loop = true});
  }
  if (n == 1) snd(fmt::format("numbers_gull_{}", randomInt(1, 3)));
  if (n == 7) snd("numbers_bubbles");
  if (n == 9) snd("numbers_gull_3");
}

void stopDeckSounds() {
  mixer().stop("intermiss_birds");
  mixer().stop("intermiss_leaves");
}

}  // namespace

int taughtNumber() {
  const std::string& digits = shared().cur_num;
  // from_chars leaves n alone when it can read no number, so such a string counts as 0.
  int n = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return n;
}

std::string taughtLine(int line) { return fmt::format("numbers/counting_{}_{}", shared().cur_num, line); }
std::string laterTaughtLine(int line) { return taughtLine(taughtNumber() <= 1 ? line - 1 : line); }

void reportTaught(std::string_view key, int value) {
  ums_new_send_event(fmt::format("dig+<{}>", shared().cur_num), key, value);
}

void LearnStage::fadeAway() {
  screen = true;
  spr_screen = screenshot();
  depth = -500;
}

void LearnStage::draw(Canvas& canvas) {
  if (!screen) return drawSelf(canvas);
  // At 0.05 a draw, a fade from full alpha lasts about 20 draws, after which the controller
  // destroys itself. With no screenshot it goes at the first draw.
  alpha -= 0.05f;
  if (alpha < 0 || !spr_screen) return destroy();
  drawScreenshot(canvas, spr_screen, alpha);
}

void obj_control_learn0::create() {
  LearnStage::create();
  spawn<obj_bg_learn0>(roomCentre(), Callback{this, &obj_control_learn0::arrived});
  snd_qlfplay({taughtLine(1)});
}

void obj_control_learn0::arrived() {
  spawn<obj_fox_numbers>({100, roomCentre().y + 250});
  destroyAll<obj_bg_learn0>();
  putAsideSprites(learnStagePictures(0));
  destroy();
}

void obj_bg_learn0::create() {
  setPicture(sprite("spr_intro_stage0"));
  setSkin("skin_" + shared().cur_num);
  depth = -50;
  snd("intermiss_birds", {.loop = true});
  check = files().exists("sd/numbers_game/learn/stage0/splash_screen_fox.json");
}

void obj_bg_learn0::step() {
  if (!atFrame(kArrivalFrame)) return;
  snd("numbers_bell");
  startSceneSounds(taughtNumber());
  // The second picture set below may reach this frame as well; the flag keeps the scene from being
  // built twice.
  if (std::exchange(flag, true)) return;
  spawn<obj_control_learn1>(roomCentre());
  if (!check) return;
  stopDeckSounds();
  setPicture(sprite("spr_intro_stage0_1"));
}

void obj_bg_learn0::removed() { stopDeckSounds(); }

void obj_control_learn1::create() {
  LearnStage::create();
  const int n = taughtNumber();
  spawn<obj_num>(roomCentre());
  spawn<obj_bg_learn1>(roomCentre(), false);
  if (n > 11) spawn<obj_bg_png_learn1>(roomCentre());
  if (isOneOf(n, 3, 6, 7, 8, 9)) spawn<obj_bg_learn1>(roomCentre(), true);
}

void obj_control_learn1::finish() {
  // The screenshot must be taken while the stage's objects still stand. This controller outlives
  // them, to draw it over the next stage.
  fadeAway();
  destroyAll<obj_num, obj_bg_learn1, obj_bg_png_learn1, obj_fox_numbers, obj_tapHand>();
  // The screen holds still under the fade's first frame while the beach is read.
  putAsideSprites(learnStagePictures(1));
  bringBackSprites(learnStagePictures(2));
  spawn<obj_control_learn2>(roomCentre());
}

obj_bg_learn1::obj_bg_learn1(bool inFront)
    : Scenery(sprite(inFront ? "spr_bg2_stage1" : "spr_bg_stage1"), inFront ? -10 : 10), back2(inFront) {}

void obj_bg_learn1::step() {
  // Number 3 has two objects of this class, and only the front one croaks, or each sound would
  // play twice.
  if (!back2 || taughtNumber() != 3) return;
  if (atFrame(19) || atFrame(115)) snd(choose({"numbers_croak_1", "numbers_croak_2"}));
  if (atFrame(70)) snd("numbers_splash");
}

void obj_num::create() {
  setPicture(sprite("spr_num_stage1"));
  play("idle");
}

void obj_num::armHint() { hintTimer.start(kTapHintDelay); }

void obj_num::hint() {
  showNumbersTap(box().corner() + Vec2{50, 40});
  armHint();
}

void obj_num::pressed() {
  // busy starts true and is cleared by the fox's present(), so taps during its arrival do nothing,
  // and only the first one after that counts.
  if (std::exchange(busy, true)) return;
  destroyAll<VoiceQueue, obj_tapHand>();
  snd_tapCorrect();
  play("action");
  snd_qlfplay({laterTaughtLine(4)});
  for (auto& fox : all<obj_fox_numbers>()) fox.celebrate();
  reportTaught("tap_dig", courseMinutes(Course::Numbers));
}

void obj_num::animationEnd(std::string_view ended) {
  if (ended == "action") holdLastFrame();
}

void obj_fox_numbers::create() {
  const int n = taughtNumber();
  variant = n == 7 ? &kInWater : isOneOf(n, 0, 9) ? &kInBoat : isOneOf(n, 13, 15) ? &kInBalloon : &kOnFoot;
  setPicture(sprite("fox_numbers"));
  anim_set(*this, variant->appear, shared().cur_num);
  depth = -50;
}

void obj_fox_numbers::blendTo(std::string_view next, float duration) {
  // The blend belongs to the pair of current and next animation, so it is set before play()
  // changes the current one.
  if (duration > 0) setMix(animation(), next, duration);
  play(next);
}

void obj_fox_numbers::present() {
  play(variant->speech);
  for (auto& number : all<obj_num>()) number.busy = false;
  Lines lines{taughtLine(2)};
  if (taughtNumber() > 1) lines.push_back(taughtLine(3));
  snd_qlfplay(lines, {this, &obj_fox_numbers::presented});
}

void obj_fox_numbers::presented() {
  // The number can be tapped while these lines are still being read; the success animation must
  // not be replaced then.
  if (win) return;
  blendTo(variant->afterSpeech, 1);
  busy = false;
  for (auto& number : all<obj_num>()) number.armHint();
}

void obj_fox_numbers::pressed() {
  if (win || std::exchange(busy, true)) return;
  blendTo(variant->repeat, variant->repeatMix);
  snd_qlfplay({taughtLine(2)}, {this, &obj_fox_numbers::repeated});
}

void obj_fox_numbers::repeated() {
  if (win) return;
  blendTo(variant->idle, 1);
  busy = false;
}

void obj_fox_numbers::celebrate() {
  win = true;
  // The blend is drawn out of the pose that the fox waits in; a tap that cuts its speech short cuts the
  // animation too.
  if (variant->successMix > 0) setMix(variant->idle, variant->success, variant->successMix);
  play(variant->success);
}

void obj_fox_numbers::animationEnd(std::string_view ended) {
  // On foot, appear first leads through kChains to speak_1_1; the water and boat arrivals go
  // straight to present().
  if (isOneOf(ended, "speak_1_1", "appear_water", "appear_boat")) return present();
  if (isOneOf(ended, "idle_2", "happy_2_2_water", "happy_2_1_boat")) {
    for (auto& stage : all<obj_control_learn1>()) stage.finish();
    return;
  }
  if (const int n = taughtNumber(); ended == "speak_1_3" && n <= 10) snd(fmt::format("numbers_tune_{}", n));
  for (const auto& chain : kChains) {
    if (chain.ended == ended) return blendTo(chain.next, chain.mix);
  }
}

}  // namespace brevik
