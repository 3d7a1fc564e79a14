#include "courses/emotions/shadows.hpp"

namespace brevik {
namespace {

constexpr Vec2 kLamplight{530, 150};
constexpr int kShadowKinds = 6;
constexpr int kShadows = 3;
constexpr int kWaitsForLinesAt = 270;
constexpr int kSlowHintSeconds = 10;
constexpr int kFirstRunHintSeconds = 6;
/// The tray's silhouettes, grown to the size of a shadow on the wall.
constexpr float kWallShadowScale = 1.3f;

}  // namespace

em2_item::em2_item(EmotionsStage& of, int which)
    : StoryItem(of, sprite(fmt::format("spr_ten_{}", which)), kLamplight, {.reach = 200}), ind(which) {}

void em2_item::landed() {
  closeGap();
  snd_dragSucc();
  if (count<em2_item>() == 1) {
    destroyAll<VoiceQueue>();
    random_insp();
  }
  destr = true;
}

void control_emotions_minigame_2::create() {
  EmotionsStage::create();
  hurryFirstRun();
  setPicture(sprite("spr_mini_game"));
  play("idle_0");
}

void control_emotions_minigame_2::instruct() {
  // The shadows wait in the tray while the mother says what to do with them; they are taken once she has.
  showShadows();
  narrate({instruction()}, {this, &control_emotions_minigame_2::shadowsExplained});
}

void control_emotions_minigame_2::showShadows() {
  int slot = 0;
  for (const int which : shadows) {
    auto& shadow = spawn<em2_item>(traySlot(slot) + Vec2{0, 5}, *this, which);
    shadow.slot = slot++;
    shadow.onPlaced = {this, &control_emotions_minigame_2::shadowDropped};
    shadow.onGone = {this, [this, which] { reveal(which); }};
  }
  snd_itemAppear();
}

void control_emotions_minigame_2::shadowsExplained() {
  told = true;
  slowedHints = firstRun();
  if (slowedHints) shared().help_timer = kSlowHintSeconds;
  instructed();
}

void control_emotions_minigame_2::shadowDropped() {
  revealing = true;
  stopHint();
  ++kill;
  reportStep("items");
}

void control_emotions_minigame_2::reveal(int which) {
  const bool isFirst = nextSkin.empty();
  nextSkin = fmt::format("skin_0{}", which);
  isFirst ? anim_set(*this, "action_0", nextSkin) : play("action_1");
}

void control_emotions_minigame_2::animationEnd(std::string_view ended) {
  if (ended == "action_1") return anim_set(*this, "action_0", nextSkin);
  if (ended != "action_0") return;
  revealing = false;
  play("idle_1");
  kill == kShadows ? lastLook.start(seconds(1)) : armHint();
}

void control_emotions_minigame_2::draw(Canvas& canvas) {
  drawSelf(canvas);
  drawStoryTray(canvas, alpha);
  ending.move_surf(canvas);
}

void control_emotions_minigame_2::roomEnd() {
  EmotionsStage::roomEnd();
  if (slowedHints) shared().help_timer = kFirstRunHintSeconds;
}

void bg_em2::create() {
  setPicture(sprite("spr_mov_1"));
  // The shadows that frighten the fox are those that the child will carry into the light.
  shown = irandom_arr(0, kShadowKinds - 1, kShadows);
  for (int wall = 0; wall < kShadows; ++wall) {
    attach(fmt::format("shade{}", wall + 1), sprite(fmt::format("spr_ten_{}", shown[wall])), {},
           both(kWallShadowScale));
  }
  narrate({"1_1", "1_2", "1_3"}, {this, &bg_em2::allTold});
}

void bg_em2::step() {
  if (told || !atFrame(kWaitsForLinesAt)) return;
  ++frame;
  frameSpeed = 0;
}

void bg_em2::allTold() {
  told = true;
  frameSpeed = 1;
}

void bg_em2::animationEnd(std::string_view) {
  // The game's own film is read while the fade holds this film's last frame on the screen, once this film's pages,
  // which nothing shows again, have gone.
  const Picture last = screenshot();
  destroyAll<bg_em2, control_emotions_repeat2>();
  putAsideSprites({"spr_mov_1"});
  bringBackSprites({"spr_mini_game"});
  auto& game = spawn<control_emotions_minigame_2>(roomCentre(), shown);
  spawn<SceneFade>({}, Callback{&game, &control_emotions_minigame_2::instruct}, last);
}

void control_emotions_repeat2::create() {
  obj_game_control::create();
  spawn<bg_em2>(roomCentre());
}

}  // namespace brevik
