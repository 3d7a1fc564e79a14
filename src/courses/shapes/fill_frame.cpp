/*
 * Deals three pictures in random order and has the frame take each one as it is dragged over it.
 * The overlap itself completes the move: the frame plays the picture's animation, the level counts
 * it and the piece is destroyed. When that animation ends, the frame calls `frameEmptied`, which
 * ends the round after the third picture. `kill` runs on through the rounds, so the end of one is
 * found by its remainder.
 */
#include "courses/shapes/fill_frame.hpp"

namespace brevik {
namespace {

constexpr std::array<Vec2, 3> kPlaces{{{302, 375}, {512, 375}, {722, 375}}};
constexpr Vec2 kFramePlace{512, 136};

}  // namespace

void target_obj::create() {
  setPicture(sprite("spr_shape_target"));
  anim_set(*this, "idle", "default");
  depth = -9;
  scale = both(0.9f);
  snd("sfx_shapes_frame_loop", {.loop = true});
}

void target_obj::receive(int number) {
  anim_set(*this, "action", std::to_string(number));
  snd("sfx_shapes_frame_take");
}

void target_obj::animationEnd(std::string_view ended) {
  if (ended != "action") return;
  anim_set(*this, "idle", "default");
  // Called after "idle" is back, so the frame can already take the next picture.
  onEmpty();
}

item_cons3::item_cons3(obj_control_shapes_cons3& of, int number) : ShapesPiece(of), game(of), num(number) {}

void item_cons3::create() {
  ShapesPiece::create();
  // Objects are numbered from 1 and their sprites from 0: `num` 1 shows "spr_shape_0".
  setPicture(sprite(fmt::format("spr_shape_{}", num - 1)));
  scale = both(0.8f);
}

void item_cons3::pressed() {
  // While the frame is still showing one picture, no drag of another can begin.
  if (game->holder->playing("idle")) ShapesPiece::pressed();
}

void item_cons3::overlapStep() {
  if (!overlaps(*game->holder)) return;
  game->holder->receive(num);
  game->pictureTaken();
  settle();
  destroy();
}

void item_cons3::dropped() {
  if (distance(pos, game->holder->pos) > 30) ShapesPiece::dropped();
}

void item_cons3::draw(Canvas& canvas) {
  drawOutline(canvas, *this);
  drawSelf(canvas);
}

void obj_control_shapes_cons3::create() {
  setUp<obj_shapes_fox_cons3>("tile_cons3");
  instruct();
  holder = spawn<target_obj>(kFramePlace, Callback{this, &obj_control_shapes_cons3::frameEmptied});
  startRound();
}

void obj_control_shapes_cons3::startRound() {
  seedFromClock();
  const auto order = irandom_arr(1, 3, 3);
  for (size_t i = 0; i < kPlaces.size(); ++i) spawn<item_cons3>(kPlaces[i], *this, order[i]);
  if (!goalReached()) startHints();
}

void obj_control_shapes_cons3::pointAtMove() {
  if (auto* item = first<item_cons3>()) pointFrom(*item, holder->pos);
}

void obj_control_shapes_cons3::pictureTaken() {
  ++loop_cnt;
  // `kill` is not reset, so only the first three pictures are reported.
  if (++kill <= 3) report("move_item_<{}>", kill);
}

void obj_control_shapes_cons3::frameEmptied() {
  // Comes after each picture: at 1 and 2 the round goes on, at 3 or 6 it is over.
  if (kill % 3 != 0) return;
  cha->celebrate();
  roundPause.start(seconds(3));
}

void obj_control_shapes_cons3::endRound() {
  // Beside the next button the hints go on from the pictures taken and the fox's reminders, not from the rounds.
  showNext<obj_shapes_cons3_next>(950);
  startRound();
}

}  // namespace brevik
