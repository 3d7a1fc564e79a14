/*
 * Plays the two board games with one shared loop: `begin` puts up a board and deals three answers,
 * a right tap runs from `BoardAnswer::pressed` to `answered`, and timers then clear the old
 * answers and deal new ones. `kill` is the round on the present board, from 1, and `killl` the
 * number of boards finished. After the third round the fox lowers the board, and the end of that
 * animation, through `onLowered`, brings on the next one. The derived games supply the board's
 * look, the deal and the reward.
 */
#include "courses/shapes/boards.hpp"

namespace brevik {
namespace {

constexpr int kReportedBoards = 3;
constexpr Color kPaint{255, 0, 0};
constexpr Color kWrongGrey{192, 192, 192};

// Slot 1 is in the middle: with a spacing of 260 the slots 0, 1 and 2 stand at x offsets of -260,
// 0 and 260 from the room's centre.
Vec2 slotPlace(int slot, int spacing) { return roomCentre() + Vec2{(slot - 1) * spacing, -50}; }

}  // namespace

void ShapesBoardFox::lowerBoard() {
  hush();
  snd("sfx_shapes_board_down");
  play("board_1_3");
}

void ShapesBoardFox::animationEnd(std::string_view ended) {
  ShapesFox::animationEnd(ended);
  if (ended == "board_1_1") {
    play("board_1_2");
  } else if (ended == "board_1_3") {
    celebrate();
    returnToAnim = "board_1_1";
    // Called at the end of the lowering animation, so the next button and the next round wait
    // until the board is down.
    onLowered();
  } else if (ended == "happy_2_3") {
    snd("snd_board_up");
  }
}

BoardAnswer::BoardAnswer(ShapesBoardGame& of, bool right, float fadeStep)
    : target(right), game(of), fadeOutStep(fadeStep) {
  alpha = 0;
  depth = -10;
}

void BoardAnswer::pressed() {
  // An answer already given or fading must not count again, or one round would advance `kill`
  // twice.
  if (md || destr) return;
  destroyAll<obj_tapHand>();
  game->awaitMove();
  tap.start();
  // A wrong answer leaves `md` unset, so it can be tapped again, but it stays grey and the round
  // goes on.
  if (!target) {
    tap_incorect = true;
    snd("gc_tap_incorrect_1");
    return;
  }
  md = true;
  // `reward` has to run before `answered`, which advances `kill`: the blink and the last-of-board
  // sound need the number of the round just played.
  reward();
  game->answered();
}

void BoardAnswer::step() {
  tap.step();
  fadeInOrAway(*this, destr, 0.05f, fadeOutStep);
}

void ShapesBoardGame::begin(ShapesBoardFox& fox) {
  holder = fox;
  fox.onLowered = {this, &ShapesBoardGame::boardLowered};
  nextBoard();
  fox.play("board_1_1");
  instruct();
  deal(randomInt(0, 2));
  startHints();
}

void ShapesBoardGame::nextBoard() {
  kill = 1;
  shapes = cycle.next();
  dressBoard();
}

void ShapesBoardGame::startRound() {
  // The third answer leaves `kill` at 4, which is the sign that the board is used up.
  if (kill > 3) nextBoard();
  deal(randomInt(0, 2));
  awaitMove();
}

void ShapesBoardGame::pointAtMove() {
  pointAt(first<BoardAnswer>([](const BoardAnswer& answer) { return answer.target && !answer.md; }));
}

void ShapesBoardGame::answered() {
  if (killl < kReportedBoards) report("tap_task_<{}>_item_<{}>", killl + 1, kill);
  // The 15 frames must stay shorter than both pauses below, because `clearAnswers` marks whatever
  // answers exist; run after the next deal, it would fade out the new ones.
  answersLinger.start(15_frames);
  // Tested before `kill` goes up, since the last round of a board is the one with `kill` at 3.
  if (lastOfBoard()) {
    ++killl;
    boardPause.start(60_frames);
  } else {
    roundPause.start(30_frames);
  }
  ++kill;
  ++loop_cnt;
}

void ShapesBoardGame::clearAnswers() {
  for (auto& answer : all<BoardAnswer>()) answer.destr = true;
}

void ShapesBoardGame::boardLowered() {
  offerNext();
  roundPause.start(5_frames);
}

void item_repeat2::pressed() {
  // Taps count once the object has fully faded in and the fox is holding the board or speaking;
  // earlier ones are dropped without turning a wrong object grey.
  if (alpha == 1 && isOneOf(game->cha->animation(), "board_1_2", "speak_2_2")) BoardAnswer::pressed();
}

void item_repeat2::reward() {
  snd_tapCorrect();
  spawn<obj_cometa>(pos, "spr_blink", fmt::format("{}_{}", game->shapes, game->kill));
  // The callback travels with the ray, so the board is painted at the ray's animation event and
  // not at the tap.
  spawn<obj_cometa>(pos, "spr_cometa", fmt::format("action_{}", slot), onRayHit);
}

void item_repeat2::draw(Canvas& canvas) {
  if (md && !destr) drawOutline(canvas, *this);
  if (!tap_incorect) return drawSelf(canvas);
  const auto grey = canvas.use(shd_desaturateL);
  drawSelf(canvas);
}

void obj_control_shapes_repeat2::foxTapped() {
  if (!boardPause.running()) ShapesLevel::foxTapped();
}

void obj_control_shapes_repeat2::dressBoard() {
  cha->setSkin("tb_" + shapes);
  paint(0);
}

void obj_control_shapes_repeat2::deal(int rightSlot) {
  // The wrong objects have the shapes that no board shows.
  auto wrong = irandom_arr(3, 6, 3);
  for (int slot = 0; slot < 3; ++slot) {
    const bool right = slot == rightSlot;
    auto& item = spawn<item_repeat2>(slotPlace(slot, 260), *this, right, slot + 1,
                                     Callback{this, &obj_control_shapes_repeat2::rayHit});
    // The right object's picture follows the round, 0 to 2, so a board shows a different one each
    // time. A wrong object takes its number and shape from its slot, and the entry of `wrong` at
    // the right slot goes unused.
    item.setPicture(sprite(right ? fmt::format("spr_shape_{}_{}", kill - 1, shapes)
                                 : fmt::format("spr_shape_{}_{}", slot, kShapes[wrong[slot]])));
  }
}

void obj_control_shapes_repeat2::rayHit() {
  snd("sfx_shapes_ray_hit");
  // Counts from the parts already painted, because `kill` has moved on by the time the ray hits.
  paint(slot_kill + 1);
}

void obj_control_shapes_repeat2::paint(int parts) {
  slot_kill = parts;
  // Colours the three parts anew each time: `paint(2)` makes parts 1 and 2 red and part 3 white,
  // and `paint(0)` clears a new board.
  for (int part = 1; part <= 3; ++part) {
    cha->setSlotColor(fmt::format("paint_{}_{}", shapes, part), part <= parts ? kPaint : kWhite);
  }
}

// Rightness comes from comparing with the board's shape, so `shapes` must be set before the deal,
// as `nextBoard` does.
item_repeat5::item_repeat5(ShapesBoardGame& of, std::string_view shape) : BoardAnswer(of, shape == of.shapes, 0.1f) {
  spr = dressAsShape(*this, shape, anyShapeTint());
  scale = both(0.9f);
}

void item_repeat5::reward() {
  spawn<obj_bulk>(pos, game->shapes).scale = scale;
  game->lastOfBoard() ? snd_foxHappy() : snd_tapCorrect();
}

void item_repeat5::draw(Canvas& canvas) {
  const auto effect = canvas.use(Effect{tap_incorect ? &shd_desaturateL : nullptr});
  if (tap_incorect) tint = kWrongGrey;
  drawSelf(canvas);
  canvas.draw(spr, pos, {.scale = scale});
}

void obj_control_shapes_repeat5::create() {
  auto& fox = setUp<obj_shapes_fox_repeat5>("sh_repeat5");
  // A little smaller than elsewhere, so its ears stay under the shelf's first shape and its splash.
  fox.scale = both(0.86f);
  begin(fox);
}

void obj_control_shapes_repeat5::dressBoard() { cha->setSkin(fmt::format("rep5_{}_{}", shapes, randomInt(1, 3))); }

void obj_control_shapes_repeat5::deal(int rightSlot) {
  auto row = drawShapes(2, 5, shapes);
  // Inserting into the row of two puts the board's shape exactly at `rightSlot`: with 1 it stands
  // between the others, with 2 at the end.
  row.insert(row.begin() + rightSlot, shapes);
  for (int slot = 0; slot < 3; ++slot) spawn<item_repeat5>(slotPlace(slot, 250), *this, row[slot]);
}

}  // namespace brevik
