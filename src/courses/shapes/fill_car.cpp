/*
 * Deals five shapes, three of them alike, and lets the child load those three into a car. Pieces
 * can be dragged while the car idles; one dropped close enough asks `load` for its place and
 * glides there. The third load sends the car away, and its callback starts the celebration and the
 * pause before the next round. `kill` is the number of the coming load and starts again at 1 each
 * round.
 */
#include "courses/shapes/fill_car.hpp"

namespace brevik {
namespace {

constexpr std::array<Vec2, 5> kPlaces{{{182, 150}, {347, 150}, {512, 150}, {842, 150}, {677, 150}}};
constexpr Vec2 kCarPlace{512, 420};
constexpr float kCarReach = 100;
constexpr float kShapeSize = 0.9f;
constexpr int kLoads = 3;
constexpr int kOutOfSightFrame = 47;

}  // namespace

void car_repeat1::create() {
  setPicture(sprite("spr_shape_car"));
  play("action_1");
  depth = -50;
  scale = both(0.85f);
  snd("sfx_shapes_car_arrive");
  // The loop does not end by itself, so its id is kept for `removed` to stop it with the car.
  engineSound = snd("sfx_shapes_car_loop", {.loop = true});
}

void car_repeat1::leave() {
  snd("sfx_shapes_car_leave");
  // Leaving "idle" makes `waiting` false at once, so no further piece can be loaded.
  anim_set(*this, "action_2", "grey");
}

void car_repeat1::step() {
  // Reports the car gone at this frame of the drive, without waiting for the animation's end,
  // where the car is destroyed.
  if (playing("action_2") && atFrame(kOutOfSightFrame)) onGone();
}

void car_repeat1::animationEnd(std::string_view ended) {
  if (ended == "action_1") anim_set(*this, "idle", "grey");
  if (ended == "action_2") destroy();
}

item_repeat1::item_repeat1(obj_control_shapes_repeat1& of, bool wanted) : ShapesPiece(of), target(wanted), game(of) {
  fadeOutStep = 0.1f;
}

void item_repeat1::pressed() {
  if (busy) return;
  game->stopHint();
  if (game->carWaits()) ShapesPiece::pressed();
}

void item_repeat1::released() {
  // A press while the car drove in began no drag, but it did stop the hints.
  if (!md && !busy && game->carWaits()) game->awaitMove();
  ShapesPiece::released();
}

void item_repeat1::step() {
  ShapesPiece::step();
  // The piece shrinks close to the car's centre: it is 0.9 from a distance of 50 on, 0.72 at 40,
  // and 0.65 from about 36 inwards.
  scale = both(std::clamp(kShapeSize * distance(pos, kCarPlace) / 50, 0.65f, kShapeSize));
}

void item_repeat1::dropped() {
  if (!game->carWaits()) return;
  depth = restDepth;
  if (!target || distance(pos, kCarPlace) > kCarReach) return ShapesPiece::dropped();
  settle();
  glideTo(game->load(), 10);
}

void obj_control_shapes_repeat1::create() {
  seedFromClock();
  setUp<obj_shapes_fox_repeat1>("sh_repeat1");
  instruct();
  startRound();
}

void obj_control_shapes_repeat1::startRound() {
  seedFromClock();
  kill = 1;
  shapes = sh_list.next();
  auto row = drawShapes(2, 3, shapes);
  // Two other shapes and three wanted ones make five, one for each of `kPlaces`.
  row.insert(row.end(), kLoads, shapes);
  shuffle(row);
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    spawn<item_repeat1>(kPlaces[i], *this, row[i] == shapes).become(row[i], anyShapeTint(), kShapeSize);
  }
  car = spawn<car_repeat1>(kCarPlace, Callback{this, &obj_control_shapes_repeat1::carGone});
  if (firstRun()) firstHand.start(30_frames);
  awaitMove();
}

void obj_control_shapes_repeat1::pointAtMove() {
  auto* shape = first<item_repeat1>([](const item_repeat1& item) { return item.target && !item.busy; });
  if (shape && car) pointFrom(*shape, car->pos);
}

Vec2 obj_control_shapes_repeat1::load() {
  // Worked out before `kill` goes up: the loads sit at x offsets of 30, 10 and -10 from the car's
  // centre.
  const Vec2 slot = kCarPlace + Vec2{50 - 20 * kill, 0};
  if (!goalReached()) report("move_item_<{}>", kill);
  if (kill == kLoads) {
    car->leave();
    // The shapes left on the shelf fade out together with the loaded ones, clearing the room for
    // the next deal.
    for (auto& item : all<item_repeat1>()) item.destr = true;
  }
  ++kill;
  ++loop_cnt;
  return slot;
}

void obj_control_shapes_repeat1::carGone() {
  cha->celebrate();
  roundPause.start(seconds(2));
}

void obj_control_shapes_repeat1::endRound() {
  showNext<obj_shapes_repeat1_next>(950);
  startRound();
}

}  // namespace brevik
