/*
 * Tells two stories with one set of objects, calmness() choosing the pictures, lines and timings.
 * The film object plays the opening, which in the calmness room includes three buttons to be
 * pressed in the order asked, then freezes at a set frame and spawns the puzzle stage. That stage
 * takes five parts, then the glue, and calls onMended, which returns control to backToMovie() for
 * the last film and the StoryEnd. kill counts the placed parts, and mode_help marks the change
 * from parts to glue.
 */
#include "courses/emotions/mend.hpp"

namespace brevik {
namespace {

constexpr int kParts = 5;
constexpr int kSlotsInSight = 3;
constexpr Vec2 kVaseTargets[kParts]{{498, 113}, {476, 252}, {575, 255}, {455, 335}, {511, 417}};
constexpr Vec2 kHiveTargets[kParts]{{480, 134}, {462, 278}, {591, 271}, {444, 359}, {520, 420}};
constexpr Vec2 kGluePlace{930, 150};
constexpr Vec2 kButtonPlaces[]{{755, 425}, {200, 60}, {115, 430}};
constexpr int kVasePuzzleFrame = 397;
constexpr int kHivePuzzleFrame = 107;

struct Cue {
  int frame;
  std::string_view sound;
};
// Two cues share frame 170, so step() tries the whole table instead of stopping at the first
// match.
constexpr Cue kSadnessCues[]{{66, "em1_bump"}, {170, "em1_crash"}, {170, "em1_shards"}, {270, "em1_sob"}};

bool calmness() { return currentRoom() == Room::rm_emotions_repeat7; }

}  // namespace

emotions_item_repeat1::emotions_item_repeat1(EmotionsStage& of, int number, Vec2 goal)
    : PicturePart(of, sprite(fmt::format("spr_part_{}", number)), goal,
                  {.homeSpeed = 30, .trayDepth = -20, .heldDepth = -99, .backDepth = -10}) {}

void emotions_item_repeat1::landed() {
  closeGap();
  // At -2 a placed part covers the outline (-1.5) but stays behind the stage (-3), which draws the
  // seams over it.
  depth = -2;
}

em1_podklad::em1_podklad(emotions_item_repeat1& of) : part(of) {
  depth = -100;
  maskBox = Rect::around({}, {160, 148});
}

void em1_podklad::pressed() {
  // The pad gives its finger away and keeps none, so from here the part alone follows the drag.
  // endStep() removes the pad once the part is busy or gone.
  if (part) part->takeFinger(std::exchange(mt_devId_p, {}), mt_mouse);
}

void em1_podklad::endStep() {
  if (!part || part->busy) return destroy();
  pos = part->pos;
}

emotions_item1_repeat1::emotions_item1_repeat1(EmotionsStage& of)
    : StoryItem(of, sprite("spr_cley"), roomCentre(),
                {.homeSpeed = 30, .trayDepth = -100, .heldDepth = -100, .backDepth = -100}) {
  scale = both(0.9f);
}

void emotions_item1_repeat1::step() {
  StoryItem::step();
  growFrom(0.9f);
}

void em1_kley::animationEnd(std::string_view) {
  destroy();
  onDone();
}

em1_contour::em1_contour(emotions_control_game_repeat1& of) : game(of) {
  // Behind the placed parts (-2), in front of the stage background (-1).
  depth = -1.5f;
}

void em1_contour::endStep() {
  if (!game) destroy();
}

void em1_contour::draw(Canvas& canvas) {
  if (game) canvas.draw(sprite("spr_vaza_contour"), pos, {.alpha = game->alpha});
}

void emotions_control_game_repeat1::create() {
  depth = -3;
  alpha = 0;
  kill = 1;
  for (auto& fox : all<EmotionsFox>()) fox.onTap = {this, &EmotionsStage::foxTapped};
  // The parts and the outline are in sight while the fox says what to do with them; they are taken once it has.
  layOutParts();
  foxSpeak({storyLine(instruction())}, {this, &emotions_control_game_repeat1::partsExplained});
}

void emotions_control_game_repeat1::partsExplained() {
  told = true;
  instructed();
}

// An empty line makes hintDue() go straight to the hand and foxTapped() merely rearm the hint;
// that is the glue step in the calmness room.
std::string emotions_control_game_repeat1::instruction() const {
  if (!mode_help) return "2_1";
  return calmness() ? "" : "2_2";
}

void emotions_control_game_repeat1::layOutParts() {
  seedFromClock();
  draw_contour = true;
  spawn<em1_contour>(pos, *this);
  // Only the waiting place is shuffled; picture and target share i. If slots[0] is 3, part 1 waits
  // in slot 3 yet still belongs at target 0. Two equal slots would stack two parts.
  const auto slots = irandom_arr(0, kParts - 1, kParts);
  for (int i = 0; i < kParts; ++i) {
    auto& part =
        spawn<emotions_item_repeat1>(traySlot(slots[i]), *this, i + 1, (calmness() ? kHiveTargets : kVaseTargets)[i]);
    part.slot = slots[i];
    part.onPlaced = {this, &emotions_control_game_repeat1::partPlaced};
    spawn<em1_podklad>(part.pos, part);
  }
  snd_itemAppear();
}

void emotions_control_game_repeat1::pointAtMove() {
  auto* piece = lastFreeItem([](const StoryItem& item) { return !item.md && item.slot < kSlotsInSight; });
  // No hand is shown when no free item passes the filter, for instance when those left wait in
  // slots 3 and 4.
  if (piece) piece->showWay(-500);
}

void emotions_control_game_repeat1::partPlaced() {
  armHint();
  snd_dragSucc();
  reportStep("items");
  // Outside calmness the hands are counted afresh for each part, so the reset must follow
  // reportStep(). In calmness the count runs on through all five parts until glue() reports and
  // clears it.
  if (!calmness()) help_cnt = 0;
  if (kill++ < kParts) return;
  stopHint();
  if (calmness()) {
    snd_foxHappy();
    return offerGlue();
  }
  foxSpeak({storyLine("2_2")}, {this, &emotions_control_game_repeat1::offerGlue});
}

void emotions_control_game_repeat1::offerGlue() {
  // The loose parts vanish in the same call that sets mode_help, from which draw() paints the
  // whole picture in their place; doing one without the other would leave a gap or a double image.
  destroyAll<emotions_item_repeat1>();
  mode_help = true;
  repeatedCount = 0;
  helpedWith = true;
  armHint();
  spawn<emotions_item1_repeat1>(kGluePlace, *this).onLanded = {this, &emotions_control_game_repeat1::glue};
  snd_itemAppear();
}

void emotions_control_game_repeat1::glue() {
  snd_dragSucc();
  stopHint();
  reportStory("glue", std::exchange(help_cnt, 0));
  snd("em1_glue");
  spawn<em1_kley>(roomCentre(), calmness() ? "hive" : "action", Callback{this, &emotions_control_game_repeat1::glued});
}

void emotions_control_game_repeat1::glued() {
  hide_contour = true;
  if (calmness()) return onMended();
  foxSpeak({storyLine("2_3")}, onMended);
}

void emotions_control_game_repeat1::draw(Canvas& canvas) {
  fadeIn(*this, kStoryFade);
  // Only the seams fade once the glue has dried; the whole picture under them keeps the stage's
  // own alpha.
  if (hide_contour) alph = approach(alph, 0, kStoryFade);
  if (mode_help) canvas.draw(sprite("spr_vaza_em1"), pos, {.alpha = alpha});
  drawStoryTray(canvas, alpha);
  if (!draw_contour) return;
  // The seams come in with the outline they cross, never before it.
  canvas.draw(sprite("spr_vaza_shvov"), pos, {.alpha = std::min(alph, alpha)});
}

btn_em7::btn_em7(int number) : ind(number) {
  setPicture(sprite(fmt::format("spr_btn_em7_{}", ind)));
  depth = -301;
}

void btn_em7::pressed() {
  // Buttons not asked for ignore the press, and clearing asked at once makes a second tap on the
  // right one do nothing.
  if (!std::exchange(asked, false)) return;
  onPress();
  obj_btn::pressed();
}

void btn_em7::step() {
  obj_btn::step();
  if (!destr || !fadeOut(*this, kStoryFade)) return;
  destroy();
  // All buttons fade together, but only the last to be destroyed finds none left, so the sound
  // plays once.
  if (!any<btn_em7>()) snd_itemDisappear();
}

void btn_em7::draw(Canvas& canvas) {
  if (!busy) return drawSelf(canvas);
  // The shader holds for as long as grey lives, so it has to stay a named local until drawSelf()
  // is done.
  const auto grey = canvas.use(shd_desaturateL);
  drawSelf(canvas);
}

btn_em7* emotions_control_repeat1::askedButton() {
  return first<btn_em7>([](const btn_em7& button) { return button.asked; });
}

void emotions_control_repeat1::create() {
  EmotionsStage::create();
  hurryFirstRun();
  setPicture(sprite("spr_movie_em1"));
  play(calmness() ? "action_1_1" : "action_1");
  opening.start(seconds(calmness() ? 1 : 6));
  snd(calmness() ? "em7_loop" : "em1_opening", {.loop = calmness()});
}

void emotions_control_repeat1::tellOpening() {
  // Without buttons nothing follows the line: step() starts the puzzle when the film reaches frame
  // 397, whether or not the voice has finished.
  narrate({"1"}, calmness() ? Callback{this, &emotions_control_repeat1::showButtons} : Callback{});
}

void emotions_control_repeat1::step() {
  // The movie plays on behind the puzzle, and comes round to the same frames again.
  if (puzzleBegun) return;
  if (playing("action_1")) {
    for (const Cue& cue : kSadnessCues) {
      if (atFrame(cue.frame)) snd(cue.sound);
    }
    if (atFrame(kVasePuzzleFrame)) beginPuzzle();
  } else if (playing("action_1_2") && atFrame(kHivePuzzleFrame)) {
    beginPuzzle();
  }
}

void emotions_control_repeat1::animationEnd(std::string_view ended) {
  if (ended == "action_1_1") play("idle_1");
  if (ended == "action_2") holdLastFrame();
}

void emotions_control_repeat1::showButtons() {
  int number = 0;
  for (const Vec2 place : kButtonPlaces) {
    auto& button = spawn<btn_em7>(place, ++number);
    button.onPress = {this, &EmotionsStage::stopHint};
    button.obj_btn_target = {&button, [this, &button] { buttonUsed(button); }};
  }
  snd_itemAppear();
  ask({this, &EmotionsStage::instructed});
}

void emotions_control_repeat1::ask(Callback onAsked) {
  // Sets the flag on one button and clears it on the rest: with st at 3, button 2 is the one
  // asked.
  for (auto& button : all<btn_em7>()) button.asked = button.ind == st - 1;
  narrate({instruction()}, std::move(onAsked));
}

// Needs an asked button. There is none between a press and the next ask(), and pressed() stops the
// hint as that gap opens.
void emotions_control_repeat1::pointAtMove() { showTapHand(*askedButton(), handMakesMove()).depth = -305; }

void emotions_control_repeat1::buttonUsed(btn_em7& button) {
  setTouchable<obj_btnHome>(true);
  reportStory(fmt::format("tap_items_<{}>", button.ind), help_cnt);
  snd(fmt::format("em7_btn{}", button.ind));
  button.busy = true;
  setTouchable<btn_em7>(false);
  destroyAll<obj_tapHand>();
  calming.start(105_frames);
}

void emotions_control_repeat1::askNext() {
  stopHint();
  ++st;
  // A used button stays busy, so this is false after the third and the buttons leave. Until then
  // touch comes back only when the next question has been spoken.
  if (any<btn_em7>([](const btn_em7& button) { return !button.busy; })) {
    return ask({this, [this] {
                  setTouchable<btn_em7>(true);
                  armHint();
                }});
  }
  for (auto& button : all<btn_em7>()) button.destr = true;
  secondPart.start(30_frames);
}

void emotions_control_repeat1::playSecondPart() {
  play("action_1_2");
  snd("em7_second_part");
}

void emotions_control_repeat1::beginPuzzle() {
  puzzleBegun = true;
  // The film halts one frame past its trigger, 397 to 398 for the vase, and runs on from there
  // when startGame() restores frameSpeed.
  ++frame;
  frameSpeed = 0;
  ss_stop();
  spawn<obj_background_tiled_em>(roomCentre(), 0, -1);
  spawn<obj_emotions_fox_repeat1>(EmotionsFox::kPlace);
  repeatedCount = 0;
  // The background gains 0.05 a frame and is opaque after 20, so at 25 startGame() can hide the
  // film unseen.
  gameDelay.start(25_frames);
}

void emotions_control_repeat1::startGame() {
  frameSpeed = 1;
  visible = false;  // The stage covers it by now.
  spawn<emotions_control_game_repeat1>(roomCentre(), Callback{this, &emotions_control_repeat1::backToMovie});
}

void emotions_control_repeat1::backToMovie() {
  // The fade holds a picture of the puzzle, so the puzzle's objects can go at once while the film,
  // hidden since startGame(), reappears beneath it. Dropping the VoiceQueue clears the way for the
  // closing line.
  spawn<SceneFade>();
  destroyAll<EmotionsFox, VoiceQueue, obj_background_tiled_em, emotions_control_game_repeat1, StoryItem>();
  visible = true;
  play("action_2");
  snd(calmness() ? "em7_loop" : "em1_return", {.loop = calmness()});
  speakLine(storyLine(calmness() ? "2_2" : "2_4"), {this, &emotions_control_repeat1::endStory});
}

void emotions_control_repeat1::endStory() {
  ss_stop();
  ending.begin();
}

void emotions_control_repeat1::draw(Canvas& canvas) {
  drawSelf(canvas);
  // Comes last so that the still covers the film; it draws nothing before ending.begin().
  ending.move_surf(canvas);
}

}  // namespace brevik
