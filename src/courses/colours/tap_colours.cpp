/*
 * Runs a tapping game in which three things of the task's colour are hidden among two of other
 * colours. Each task spawns five things and has the fox raise its board; boardUp then opens the
 * things to taps. A tap squashes the thing first, and the end of that squash decides between
 * naming a right one and refusing a wrong one. Both speeches end in checkTask, which closes the
 * task once three things are found. The solved flag keeps late speech callbacks from reopening or
 * closing it twice.
 */
#include "courses/colours/tap_colours.hpp"

namespace brevik {
namespace {

using Thing = obj_col_rpt1_item;

constexpr int kThings = 5;
constexpr int kToFind = 3;
constexpr int kReportedTaps = 9;
// Slots are shuffled for each task, so a thing's place gives no hint whether it is right.
constexpr std::array<std::array<Vec2, kThings>, 4> kLayouts{{
    {{{629, 250}, {818, 371}, {440, 377}, {414, 127}, {860, 127}}},
    {{{602, 180}, {818, 371}, {509, 377}, {270, 127}, {860, 127}}},
    {{{649, 254}, {750, 381}, {430, 387}, {414, 127}, {860, 127}}},
    {{{609, 244}, {750, 381}, {430, 387}, {282, 127}, {860, 114}}},
}};
constexpr float kAnimalDrop = 50;
/// The playroom's two wall shelves hold the things at the top; the floor begins at the skirting board.
/// A thing that stands between the two needs a little shelf of its own.
constexpr float kWallShelvesBelow = 200;
constexpr float kFloorTop = 398;

}  // namespace

obj_col_rpt1_item::obj_col_rpt1_item(obj_control_repeat1& of, int colourIndex, int item, bool ofTheTask)
    : colour(colourIndex),
      item_name(getColor_s(colour) + "_" + getColorItems_ns(getColor(colour))[item]),
      valid(ofTheTask),
      level(of) {
  setPicture(getColorItems(getColor(colour))[item]);
  scale = both(kSize);
  depth = -1;
  visible = false;
  mt_enable = false;
}

void obj_col_rpt1_item::show() {
  visible = true;
  wobble.start();
}

void obj_col_rpt1_item::pressed() {
  // awaitMove makes all things touchable at once, even those still waiting to appear, so a hidden
  // one must ignore the tap here.
  if (!visible || fade.leaving) return;
  level.stopHint();
  wobble.stop();
  // A pulse already under way keeps its scale; otherwise the squash starts from the resting size.
  if (!pulse.running()) scale = both(kSize);
  pulse.start();
  // A right thing may be tapped again and is named again, but counts once. The count rises at the
  // tap, while found waits for the squash to end, so kill can reach 3 before checkTask sees three.
  if (valid && !std::exchange(counted, true)) level.countFind();
  valid ? snd_tapCorrect() : snd_tapIncorrect();
}

void obj_col_rpt1_item::step() {
  wobble.step();
  fade.step();
  if (!pulse.step()) return;
  if (valid) {
    found = true;
    speakLine("colors/" + item_name, {&level, &obj_control_repeat1::checkTask});
  } else {
    des = 1;
    level.refuse(*this);
  }
}

void obj_col_rpt1_item::draw(Canvas& canvas) {
  // Measured at rest, so that the shelf keeps still while the thing wobbles on it.
  const Vec2 foot = thingFoot(*this, start, kSize);
  // A foot at 300 gets a shelf; one at 150 or 420 does not.
  if (foot.y > kWallShelvesBelow && foot.y < kFloorTop) canvas.draw(sprite("spr_col_shelf"), foot, {.alpha = alpha});
  drawThingShadow(canvas, *this);
  if (found && !fade.leaving) drawOutline(canvas, *this);
  // Washed the way the tapping game drains its things, so that a refused grey, white or black thing changes too.
  drawUnpainted(canvas, *this, colour, des);
}

void obj_col_fox_rpt1::animationEnd(std::string_view ended) {
  BoardFox::animationEnd(ended);
  // A task that wants the board while it is still being lowered goes through fun_1 first, and the
  // board comes up after that.
  if (ended == "fun_1" && s_col) play("board_1_1");
  if (ended != "board_1_3") return;
  if (s_col) return play("fun_1");
  celebrate();
  if (playing("happy_2_1")) snd_foxHappy();
}

void obj_control_repeat1::create() {
  ColoursGame::create();
  if (shared().colors_learned == 0) shared().colors_learned = 3;
  spawn<obj_col_rpt1_back>(roomCentre());
  holder = addFox<obj_col_fox_rpt1>();
  holder->onBoardUp = {this, &obj_control_repeat1::boardUp};
  startTask();
}

void obj_control_repeat1::startTask() {
  solved = false;
  kill = 0;
  snd_itemAppear();
  auto others = pass.withTwoOthers();
  // Exactly two colours remain, one for each wrong thing, indexed below by i - kToFind.
  std::erase(others, pass.colour());
  auto spots = choose(kLayouts);
  shuffle(spots);
  const auto order = irandom_arr(0, kThings - 1, kThings);
  for (int i = 0; i < kThings; ++i) {
    const bool valid = i < kToFind;
    const int item = valid ? i : randomInt(0, 2);
    const Vec2 at = spots[i] + Vec2{0, item == 0 ? kAnimalDrop : 0};
    // Delays run from 1 to 21 in steps of 5, in random order.
    spawn<Thing>(at, *this, valid ? pass.colour() : others[i - kToFind], item, valid).appear.start(1 + 5 * order[i]);
  }
  holder->mt_enable = false;
  holder->setSkin(getColor_s(pass.colour()));
  holder->raiseBoard();
}

void obj_control_repeat1::boardUp() {
  if (first_task) {
    foxSpeak(instruction(), {this, &obj_control_repeat1::firstInstructionSaid});
  } else {
    // From the second task on, taps count while the fox is still naming the colour.
    awaitMove();
    foxSpeak({"colors/col_" + getColor_s(pass.colour())}, {this, &obj_control_repeat1::awaitMove});
  }
}

void obj_control_repeat1::firstInstructionSaid() {
  awaitMove();
  if (firstRun()) showHand();
}

void obj_control_repeat1::awaitMove() {
  if (solved) return;
  setTouchable<Thing>(true);
  fox->mt_enable = true;
  armHint();
}

void obj_control_repeat1::countFind() {
  ++kill;
  if (++loop_cnt <= kReportedTaps) {
    reportMove("clrs+tap_colors", fmt::format("tap_task_<{}>_tap_item_<{}>", pass.col_ind + 1, kill));
  }
  help_cnt = 0;
}

void obj_control_repeat1::refuse(const obj_col_rpt1_item& thing) {
  if (solved) return;
  armHint();
  foxSpeak({"colors/rep1_no_" + russianViolet(thing.colour)}, {this, &obj_control_repeat1::checkTask});
}

void obj_control_repeat1::checkTask() {
  if (solved) return;
  // Words of quick taps can end after the third find, so the count is taken afresh each time.
  if (count<Thing>([](const Thing& thing) { return thing.found; }) < kToFind) {
    fox->mt_enable = true;
    return armHint();
  }
  solved = true;
  first_task = false;
  stopHint();
  holder->lowerBoard();
  setTouchable<Thing>(false);
  taskEnd.start(60_frames);
}

void obj_control_repeat1::endTask() {
  // The pass moves on before the next startTask reads its colour.
  if (pass.advance()) showNextButton<obj_col_rpt1_next>();
  for (auto& thing : all<Thing>()) thing.fade.out();
  snd_itemDisappear();
  nextTask.start(30_frames);
}

void obj_control_repeat1::showHand() {
  ++help_cnt;
  armHint();
  Thing* hidden = nullptr;
  for (auto& thing : all<Thing>()) {
    if (thing.valid && !thing.found) hidden = &thing;
  }
  if (!hidden) return;
  auto& hand = showTapHand(*hidden, handMakesMove());
  // Undoes the drop given to item 0: a slot at 250 puts the animal at 300.
  if (hidden->picture().isSkeleton()) hand.pos.y -= kAnimalDrop;
  setTouchable<Thing>(true);
}

}  // namespace brevik
