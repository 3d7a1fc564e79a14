#include "courses/shapes/big_and_small.hpp"

namespace brevik {
namespace {

constexpr std::array kColumns{412, 762};
constexpr Vec2 kFeet{0, 14};
/// From an animal's feet, where it holds what it is given, and where a shape brought to it first touches it.
constexpr Vec2 kChest{0, -64};
constexpr Vec2 kBelowFeet{0, 50};
/// The hand holds a shape by its lower right part, and leaves the rest of it in sight.
constexpr Vec2 kGrip{36, 36};
/// How long an animal is seen holding its shape before it melts away.
constexpr auto kHeld = 30_frames;
/// A given shape shrinks to this part of its size, to fit in the animal's arms.
constexpr float kTakenSize = 0.5f;
constexpr int kRoundsToGoal = 3;

constexpr float sizeOf(bool big) { return big ? 1 : 0.6f; }

}  // namespace

void animal_repeat3::create() {
  setPicture(sprite(big ? "spr_bear" : "spr_chicken"));
  play("idle");
  scale = both(sizeOf(big));
  alpha = 0;
  depth = -10;
}

void animal_repeat3::rejoice() { play(coinFlip() ? "action_1" : big ? "action_3" : "action_2"); }

void animal_repeat3::animationEnd(std::string_view ended) {
  if (ended != "idle") play("idle");
}

void animal_repeat3::draw(Canvas& canvas) {
  canvas.draw(sprite("spr_col_fox_shadow"), pos + kFeet * scale, {.scale = scale, .alpha = alpha});
  drawSelf(canvas);
}

void item_repeat3::overlapStep() {
  if (!md || !overlaps(*owner)) return;
  settle();
  owner->rejoice();
  // The animal is seen to take it: it comes to the animal's chest, in front, and melts away only once it is held.
  depth = restDepth = owner->depth - 1;
  glideTo(owner->pos + kChest * owner->scale.y, kGlideSpeed);
  takenSize = scale.x * kTakenSize;
  onGiven();
}

void item_repeat3::pathEnd() {
  ShapesPiece::pathEnd();
  if (busy) held.start(kHeld);
}

void item_repeat3::step() {
  ShapesPiece::step();
  // Shrinking as it goes, it ends up held against the animal rather than lying at its feet.
  if (takenSize) scale = both(approach(scale.x, *takenSize, 0.05f));
}

void obj_control_repeat3::create() {
  setUp<obj_shapes_fox_repeat3>("sh_repeat3");
  instruct();
  startRound();
}

void obj_control_repeat3::startRound() {
  destroyAll<item_repeat3, animal_repeat3>();
  const bool bearFirst = coinFlip();
  std::array animals{&spawn<animal_repeat3>({kColumns[0], 200}, bearFirst),
                     &spawn<animal_repeat3>({kColumns[1], 200}, !bearFirst)};
  shuffle(animals);
  const auto shapes = drawShapes(2, 3);
  for (size_t i = 0; i < animals.size(); ++i) {
    spawn<item_repeat3>({kColumns[i], 400}, *this, *animals[i], Callback{this, &obj_control_repeat3::shapeGiven})
        .become(shapes[i], anyShapeTint(), sizeOf(animals[i]->big));
  }
  startHints();
}

void obj_control_repeat3::pointAtMove() {
  auto* shape = first<item_repeat3>([](const item_repeat3& item) { return !item.busy; });
  // The hand stops where the shape meets the animal, so a shown move never covers the animal.
  if (shape) pointFrom(*shape, kGrip * shape->scale.x, shape->owner->pos + kBelowFeet * shape->owner->scale.y);
}

void obj_control_repeat3::shapeGiven() {
  if (killl <= kRoundsToGoal) report("move_task_<{}>_item_<{}>", killl, kill % 2 + 1);
  ++loop_cnt;
  if (++kill % 2 != 0) return;
  cha->celebrate();
  roundPause.start(60_frames);
  if (killl++ == kRoundsToGoal) showNext<obj_shapes_cons2_next>(950);
}

}  // namespace brevik
