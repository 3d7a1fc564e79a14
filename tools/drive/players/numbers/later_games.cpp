/*
 * Plays four of the numbers rooms, each with a function that reads the right answer from the
 * room's own objects and queues the gesture for it. The functions do nothing while their object is
 * missing or busy, and are asked again. Only `throwBall` keeps a count, which lets it end the
 * play.
 */
#include "courses/numbers/baskets.hpp"
#include "courses/numbers/colouring.hpp"
#include "courses/numbers/marathon.hpp"
#include "courses/numbers/maze.hpp"
#include "drive/player.hpp"

namespace brevik {
namespace {

void paintCell(Player& player) {
  const auto* sheet = first<obj_control_numbers_repeat5>();
  // The cell is asked for only once `marks` is set; a null cell means no tap.
  if (const auto* cell = sheet && sheet->marks ? sheet->openCell() : nullptr) player.tap(*cell);
}

void answerMouse(Player& player) {
  const auto* mouse = first<obj_mouse>();
  for (const auto& choice : all<obj_numbers_rep6>()) {
    if (choice.numb != mouse->cifra) continue;
    // A child compares the sign with the plank before it taps.
    player.wait(40_frames);
    player.tap(choice);
  }
}

void steerShip(Player& player) {
  const auto* maze = first<obj_control_numbers_repeat7>();
  const auto* tile = maze ? maze->nextTile() : nullptr;
  // A tap on an obstacle that has drifted over the tile pushes it further on.
  if (tile && !first<obj_ship_rep7>()->busy && !player.tap(*tile)) player.tap(tile->pos);
}

void throwBall(Player& player) {
  constexpr int kTwoRounds = 6;
  const auto* ball = first<obj_ball_rep8>([](const auto& each) { return !each.busy && each.alpha == 1; });
  if (!ball) return;
  const int thrown = player.notes.integer("thrown");
  // Only drags that were really queued are counted. After six, the next free ball calls `finish`
  // instead of being thrown.
  if (thrown == kTwoRounds) return player.finish();
  if (player.drag(*ball, ball->basket->pos)) player.notes.set("thrown", thrown + 1);
}

const Moves colouring{Room::rm_numbers_repeat5, paintCell};
const Moves marathon{Room::rm_numbers_repeat6, answerMouse};
const Moves maze{Room::rm_numbers_repeat7, steerShip};
const Moves baskets{Room::rm_numbers_repeat8, throwBall};

}  // namespace
}  // namespace brevik
