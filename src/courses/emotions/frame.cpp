#include "courses/emotions/frame.hpp"

#include "core/manifest.hpp"
#include "core/sprites.hpp"
#include "course/tints.hpp"

namespace brevik {
namespace {

constexpr int kMaskChimeFrame = 30;
/// The mask's film, one for every story, read as the story's own films go.
constexpr std::string_view kMaskFilm = "spr_maska";

int emotionIndex() { return int(currentRoom()) - int(Room::rm_emotions_repeat1); }
const Emotion& emotion() { return emotion_table.at(emotionIndex()); }

}  // namespace

std::string storyLine(std::string_view number) {
  return fmt::format("emotions/emotions_{}_{}", emotion().word, number);
}

void narrate(const std::vector<std::string>& numbers, Callback onEnd) {
  Lines lines;
  for (const auto& number : numbers) lines.push_back(storyLine(number));
  destroyAll<VoiceQueue>();
  snd_qlfplay(std::move(lines), std::move(onEnd));
}

void reportStory(std::string_view key, int hands) { ums_new_send_event(emotion().event, key, hands); }

void drawStoryTray(Canvas& canvas, float alpha) {
  canvas.draw(sprite("spr_podklad"), {roomSize().x - 70, roomCentre().y}, {.alpha = alpha});
}

obj_background_tiled_em::obj_background_tiled_em(int tintIndex, float atDepth)
    : obj_background_tiled(sprite("tile_cons1")) {
  color = color_bg(tintIndex).value_or(color);
  depth = atDepth;
  alpha = 0;
}

EmotionsFox::EmotionsFox(float atDepth) {
  depth = atDepth;
  scale = both(0.8f);
  alpha = 0;
  hasShadow = true;
}

void EmotionsFox::step() {
  LevelFox::step();
  fadeIn(*this, kStoryFade);
}

SceneFade::SceneFade(Callback done, const Picture& shot) : spr_screen(shot), onDone(std::move(done)) { depth = -900; }

void SceneFade::step() {
  if (!fadeOut(*this, kStoryFade)) return;
  destroy();
  onDone();
}

void SceneFade::draw(Canvas& canvas) { drawScreenshot(canvas, spr_screen, alpha); }

void object_maska_em::create() {
  setPicture(sprite(kMaskFilm));
  setSkin(fmt::format("mask_{}", emotionIndex() + 1));
  alpha = 0;
  narrate({std::string(emotion().maskLine)}, {this, &object_maska_em::halfDone});
}

void object_maska_em::step() {
  fadeIn(*this, kStoryFade);
  if (playing("action_1") && atFrame(kMaskChimeFrame)) snd("em_mask");
}

void object_maska_em::animationEnd(std::string_view ended) {
  if (ended != "action_1") return;
  play("idle");
  halfDone();
}

void object_maska_em::halfDone() {
  bol = !bol;
  if (!bol) colNextLvl(Walk::Yes);
}

namespace {

/// Under the mask only the still of the story's last frame shows.
void hideAllButTheMask() {
  for (Object& object : all<Object>()) {
    if (!object.lasting && !dynamic_cast<object_maska_em*>(&object)) object.alpha = 0;
  }
}

}  // namespace

void StoryEnd::begin(float maskDepth) {
  if (std::exchange(move1, true)) return;
  for (auto& stage : all<EmotionsStage>()) stage.stopHint();
  spr_screen = screenshot();
  // From here on the room shows only that still and the mask, from this frame on too, where the still covers what is
  // drawn under it: the story's films give back their pages before the mask's are read, rather than being held
  // beside them. The few small pictures that a story's game still draws under the still stay.
  hideAllButTheMask();
  std::vector<std::string> films;
  for (const ManifestEntry& entry : room_manifest(currentRoom())) {
    if (entry.file.ends_with(".json") && entry.name != kMaskFilm) films.push_back(entry.name);
  }
  putAsideSprites(films);
  bringBackSprites({std::string(kMaskFilm)});
  spawn<object_maska_em>(roomCentre()).depth = maskDepth;
}

void StoryEnd::move_surf(Canvas& canvas) const {
  if (!move1) return;
  hideAllButTheMask();
  drawScreenshot(canvas, spr_screen);
  canvas.fill(kBlack, 0.8f);
}

void EmotionsStage::keepHintsUncut() {
  for (auto& fox : all<obj_col_gameFox>()) fox.col_fox_help = false;
}

void EmotionsStage::hintDue() {
  keepHintsUncut();
  if (!waiting()) return;
  const bool withHand = ++repeatedCount >= kTimeoutsBeforeHand;
  if (instruction().empty()) return showHand();
  repeatInstruction({this, withHand ? &obj_game_control::showHand : &obj_game_control::armHint});
}

void EmotionsStage::showHand() {
  if (!waiting()) return;
  ++help_cnt;
  armHint();
  pointAtMove();
}

void EmotionsStage::foxTapped() {
  if (!waiting()) return;
  if (instruction().empty()) return armHint();
  stopHint();
  repeatInstruction({this, &EmotionsStage::armHint});
}

void EmotionsStage::repeatInstruction(const Callback& onEnd) {
  if (!foxSpeak({storyLine(instruction())}, onEnd)) narrate({instruction()}, onEnd);
}

}  // namespace brevik
