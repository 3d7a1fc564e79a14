/*
 * Runs a quiz in which the fox's board shows a thing and three brushes wait for a tap. A task goes
 * from startTask through the board's rise to awaitMove. The right tap calls choseRight at once,
 * paint when the tap animation ends, and painted when the painting animation ends; the timers
 * admire and taskPause then lead to nextTask and round again. From the right tap on, chosen keeps
 * late callbacks from reopening the task, and pass keeps its colour until nextTask advances it.
 */
#include "courses/colours/brushes.hpp"

namespace brevik {
namespace {

using Brush = obj_col_rpt2_brush;

// These are origins, and a brush shows 332 to the right of its own, so the three appear at x 372,
// 592 and 812.
constexpr std::array<Vec2, 3> kBrushPlaces{{{40, 256}, {260, 256}, {480, 256}}};
/// The thing on the board fills its face, less a margin, so that a child sees at once what it is and its colour.
constexpr float kBoardSpace = 112;
/// The board's size in the fox's hand once it is up.
constexpr float kBoardRaised = 1.5f;
constexpr int kReportedChoices = 3;

}  // namespace

obj_col_rpt2_brush::obj_col_rpt2_brush(obj_control_col_rpt2& of, int colour, int place, bool ofTheTask)
    : slot(place), valid(ofTheTask), level(of) {
  setPicture(sprite("spr_col_rpt2_brush_a"));
  anim_set(*this, "idle", getColor_s(colour));
  depth = -2;
  fade.in();
}

// Nothing here clears the flag, so a wrong brush stays spent for its task and a right one cannot
// be counted twice.
void obj_col_rpt2_brush::pressed() {
  if (std::exchange(painting, true)) return;
  level.stopHint();
  play("tap");
  valid ? level.choseRight() : snd_tapIncorrect();
}

void obj_col_rpt2_brush::animationEnd(std::string_view ended) {
  if (ended.starts_with("action")) {
    holdLastFrame();
    fade.out();
    level.painted();
  } else if (ended == "tap" && valid) {
    level.paint(*this);
  } else if (ended == "tap") {
    play("idle");
    desv = true;
    // The right brush may have started to paint while this tap played. This one is then on its way
    // out, and a mistake sound or a new hint would come too late.
    if (fade.leaving) return;
    random_mistake();
    level.armHint();
  }
}

void obj_col_rpt2_brush::draw(Canvas& canvas) { drawDesaturated(canvas, *this, desv ? 1 : 0); }

obj_col_rpt2_item::obj_col_rpt2_item(const Picture& thing, int colour) : Scenery(thing, -1), colour(colour) {
  scale = both(1.4f);
  fade.in();
}

void obj_col_rpt2_item::step() {
  // The thing stays fully grey for the 18 frames of dry, then loses 0.024 a frame: about 42 frames
  // to full colour.
  if (!dry.running()) des = approach(des, 0, 0.024f);
  fade.step();
}

void obj_col_rpt2_item::draw(Canvas& canvas) {
  drawThingShadow(canvas, *this);
  drawUnpainted(canvas, *this, colour, des);
}

void obj_col_fox_rpt2::raiseBoard() {
  s_col_a = 0;
  BoardFox::raiseBoard();
}

void obj_col_fox_rpt2::step() {
  BoardFox::step();
  // A question asked without the board leads to no hand.
  if (playing("speak_1_3")) play("board_1_3");
}

void obj_col_fox_rpt2::draw(Canvas& canvas) {
  BoardFox::draw(canvas);
  if (!s_col || !item) return;
  // The thing is on the board as it comes up, and grows with it, so the fox never holds up an empty board.
  s_col_a = approach(s_col_a, 1, 0.07f);
  const Affine point = bone("point");
  // The length of the bone's axis gives its present scale, so the thing grows with the board and
  // stops at 1. At full size a 224 by 112 picture is drawn at 112 / 224 = 0.5, its longer side
  // filling the space.
  const float grown = std::min(1.f, std::hypot(point.a, point.b) / (kBoardRaised * scale.x));
  canvas.draw(item, point.offset,
              {.scale = both(grown * kBoardSpace / std::max(item.width(), item.height())),
               .angle = directionTo({}, {point.a, point.b}),
               .alpha = s_col_a});
}

void obj_control_col_rpt2::create() {
  ColoursGame::create();
  spawn<obj_col_rpt2_back>(roomCentre());
  holder = addFox<obj_col_fox_rpt2>();
  holder->onBoardUp = {this, &obj_control_col_rpt2::boardUp};
  startTask();
}

void obj_control_col_rpt2::startTask() {
  chosen = false;
  // The painted thing stays until the new brushes come, and gives way to them, so the board is never empty.
  for (auto& picture : all<obj_col_rpt2_item>()) picture.fade.out();
  const std::string colour = getColor(pass.colour());
  const int item = randomInt(1, 2);
  // The picture and the spoken name take the same index, 1 or 2, so the two lists must keep the
  // same order.
  holder->item = getColorItems(colour)[item];
  item_snd = fmt::format("colors/{}_{}", getColor_s(pass.colour()), getColorItems_ns(colour)[item]);
  const auto colours = pass.withTwoOthers();
  for (int i = 0; i < std::ssize(kBrushPlaces); ++i) {
    spawn<Brush>(kBrushPlaces[i], *this, colours[i], 3 - i, colours[i] == pass.colour());
  }
  boardDue.start(1_frames);
}

void obj_control_col_rpt2::boardUp() {
  if (std::exchange(firstTask, false)) {
    foxSpeak(instruction(), {this, &obj_control_col_rpt2::firstQuestionAsked});
  } else {
    awaitMove();
  }
}

void obj_control_col_rpt2::firstQuestionAsked() {
  awaitMove();
  if (firstRun()) showHand();
}

void obj_control_col_rpt2::awaitMove() {
  if (chosen) return;
  setTouchable<Brush>(true);
  armHint();
}

void obj_control_col_rpt2::showHand() {
  if (chosen) return;
  ++help_cnt;
  awaitMove();
  auto* right = first<Brush>([](const Brush& brush) { return brush.valid; });
  // The hand is shifted by the brush's drawing offset, since the brush does not show at its
  // origin.
  if (right) showTapHand(*right, handMakesMove()).pos += Brush::kShownAt;
}

void obj_control_col_rpt2::choseRight() {
  chosen = true;
  setTouchable<Brush>(false);
  ++loop_cnt;
  if (++kill <= kReportedChoices) reportMove("clrs+brush", fmt::format("tap_item_<{}>", kill));
  snd_tapCorrect();
}

void obj_control_col_rpt2::paint(obj_col_rpt2_brush& brush) {
  for (auto& other : all<Brush>()) {
    if (&other != &brush) other.fade.out();
  }
  brush.pos.x = roomCentre().x;
  brush.play(fmt::format("action_{}", brush.slot));
  snd("snd_colours_brush");
  holder->lowerBoard();
  spawn<obj_col_rpt2_item>(roomCentre(), holder->item, pass.colour());
  speakLine(item_snd);
}

void obj_control_col_rpt2::painted() {
  admire.start(60_frames);
  holder->celebrate();
}

void obj_control_col_rpt2::clearPicture() { taskPause.start(40_frames); }

void obj_control_col_rpt2::nextTask() {
  // A task's end passes here more than once: while brushes remain they are faded and the timer
  // restarts for 30 frames. Only when none is left does the next task spawn its own, so the two
  // sets never mix in a search.
  if (any<Brush>()) {
    for (auto& brush : all<Brush>()) brush.fade.out();
    return taskPause.start(30_frames);
  }
  if (pass.advance()) showNextButton<obj_col_rpt2_next>();
  startTask();
}

}  // namespace brevik
