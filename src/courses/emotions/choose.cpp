/*
 * Three stories share one course of question and answer, each set up by a small script. When the
 * opening lines end, buttons appear and the question opens; a press closes it, the button's
 * activation has the answer's line spoken, and then its scene plays. The end of that scene reopens
 * the question after a wrong answer, or calls the story's own helped() after the right one.
 */
#include "courses/emotions/choose.hpp"

#include "courses/emotions/easel.hpp"
#include "courses/emotions/treat.hpp"

namespace brevik {
namespace {

// Here the right answer is number 2, the last of three: its line is 2_4, its scene action_4 and
// its sound em4_btn3. A story keeps only a reference to its script, so the script must outlive it.
constexpr ChoiceStory::Script kAnger{"em4", "1_3", 3, 160, "2", 2, 2, "", "listen_4"};
constexpr ChoiceStory::Script kOffense{"em5", "2_1", 3, 160, "2", 2, 1, "em5_loop", ""};
constexpr ChoiceStory::Script kInspiration{"em9", "1_3", 2, 300, "1", 4, 2, "em9_loop", ""};

}  // namespace

AnswerButton::AnswerButton(ChoiceStory& of, int number) : ind(number), story(of) {
  setPicture(sprite(fmt::format("spr_btn_{}_{}", of.script.prefix, ind)));
}

void AnswerButton::pressed() {
  // The exchange stands last, so a press that comes while the question is closed does not use the
  // button up.
  if (!story || !story->takesAnswer() || std::exchange(click, true)) return;
  obj_btn::pressed();
  story->chosen(ind);
}

void AnswerButton::activate() {
  if (story) story->announce(ind);
}

void AnswerButton::draw(Canvas& canvas) {
  if (story) alpha = story->alph;
  const auto look = canvas.use(click ? Effect{&shd_desaturateL} : Effect{});
  drawSelf(canvas);
}

void ChoiceStory::create() {
  EmotionsStage::create();
  depth = 101;
  hurryFirstRun();
}

void ChoiceStory::startLoop() const {
  if (!script.loop.empty()) snd(script.loop, {.loop = true});
}

void ChoiceStory::ask() {
  draw_bar = tap_block = true;
  snd_itemAppear();
  armHint();
  narrate({instruction()}, firstRun() ? Callback{this, &EmotionsStage::showHand} : Callback{});
}

void ChoiceStory::pointAtMove() {
  auto* right = first<AnswerButton>([this](const AnswerButton& button) { return isRight(button.ind); });
  if (right) showTapHand(*right, false);
}

void ChoiceStory::chosen(int answer) {
  // The question stays closed until a wrong answer's scene has ended, so no second answer can be
  // chosen meanwhile.
  tap_block = false;
  stopHint();
  if (!isRight(answer)) return snd_tapIncorrect();
  snd_tapCorrect();
  reportStory("select_right_action", help_cnt);
  if (!script.listening.empty()) {
    setMix("idle_1", script.listening, 0.2f);
    play(script.listening);
  }
}

void ChoiceStory::announce(int answer) {
  if (!script.loop.empty()) ss_stop();
  snd(isRight(answer) ? "em_answer_right" : "em_answer_wrong");
  destroyAll<obj_tapHand>();
  narrate({fmt::format("{}_{}", script.answerPart, answer + script.firstAnswerLine)},
          {this, [this, answer] { playScene(answer); }});
}

void ChoiceStory::playScene(int answer) {
  // By this value animationEnd() tells an answer's scene from other clips.
  acting = answer;
  snd(fmt::format("{}_btn{}", script.prefix, answer + 1));
  play(scene(answer));
}

void ChoiceStory::animationEnd(std::string_view ended) {
  // Neither clip is a scene: the idle may end while the child thinks, and the listening clip while
  // the answer's line is still heard.
  if (ended == "idle_1" || ended == script.listening) return;
  const auto answer = std::exchange(acting, {});
  play("idle_1");
  if (answer && isRight(*answer)) return helped();
  startLoop();
  // A clip that was no answer's scene, such as the opening, leaves the question as ask() has set
  // it.
  if (!answer) return;
  tap_block = true;
  armHint();
}

void ChoiceStory::draw(Canvas& canvas) {
  drawSelf(canvas);
  if (draw_bar) drawStoryTray(canvas, alph = approach(alph, 1, kStoryFade));
  ending.move_surf(canvas);
}

emotions_control_repeat4::emotions_control_repeat4() : ChoiceStory(kAnger) {}

void emotions_control_repeat4::create() {
  ChoiceStory::create();
  setPicture(sprite("spr_angry_bear"));
  play("action_1");
  snd("em4_opening");
  narrate({"1_1", "1_2"}, {this, [this] { showAnswers<em4_btn>(); }});
}

void emotions_control_repeat4::helped() {
  spawn<SceneFade>();
  spawn<obj_background_tiled_em>(roomCentre(), 2, -98);
  spawn<obj_emotions_fox_repeat4>(EmotionsFox::kPlace);
  repeatedCount = 0;
  destroyAll<AnswerButton>();
  // The movie stays visible for these 25 frames, and startTreatment() then hides it.
  gameDelay.start(25_frames);
}

void emotions_control_repeat4::startTreatment() {
  visible = false;  // The stage covers it by now.
  spawn<emotions_control_game_repeat4>(roomCentre(), help_cnt, Callback{this, &emotions_control_repeat4::backToMovie});
}

void emotions_control_repeat4::backToMovie() {
  spawn<SceneFade>();
  destroyAll<EmotionsFox, obj_background_tiled_em, emotions_control_game_repeat4, StoryItem>();
  visible = true;
  // The tray belongs to the question, which is over; left on, it would show again with the movie.
  draw_bar = false;
  play("action_5");
  snd("em4_return");
}

void emotions_control_repeat4::animationEnd(std::string_view ended) {
  ChoiceStory::animationEnd(ended);
  if (ended == "action_5") ending.begin();
}

emotions_control_repeat5::emotions_control_repeat5() : ChoiceStory(kOffense) {}

void emotions_control_repeat5::create() {
  ChoiceStory::create();
  setPicture(sprite("spr_em5_scene"));
  // No opening clip plays here whose end would start the loop.
  play("idle_1");
  startLoop();
  narrate({"1"}, {this, [this] { showAnswers<em5_btn>(); }});
}

void emotions_control_repeat5::playScene(int answer) {
  ChoiceStory::playScene(answer);
  if (isRight(answer)) narrate({"2_5"});
}

void emotions_control_repeat5::helped() {
  destroyAll<AnswerButton>();
  ending.begin();
}

emotions_control_repeat9::emotions_control_repeat9() : ChoiceStory(kInspiration) {}

void emotions_control_repeat9::create() {
  ChoiceStory::create();
  setPicture(sprite("spr_action_em9"));
  play("action_1");
  snd("em9_opening");
  narrate({"1_2"}, {this, [this] { showAnswers<em9_btn>(); }});
}

void emotions_control_repeat9::playScene(int answer) {
  // The blend is set first, because the base class starts the scene at once.
  setMix("idle_1", scene(answer), 0.2f);
  ChoiceStory::playScene(answer);
}

void emotions_control_repeat9::helped() {
  spawn<SceneFade>();
  spawn<obj_background_tiled_em>(roomCentre(), 4, -1);
  spawn<obj_control_minigame_9>(roomCentre());
  // After 20 frames the story removes itself and the minigame goes on alone, whereas the bear's
  // story is only hidden and comes back.
  covered.start(20_frames);
}

void emotions_control_repeat9::leave() {
  destroyAll<AnswerButton>();
  destroy();
}

}  // namespace brevik
