/*
 * Keeps three rockets on the ground and a matching shape for each in the air. A shape that touches
 * its rocket settles, starts the rocket's countdown and glides in, where it becomes a picture in
 * the window. At launch the level counts the load; when the launch animation ends, a new rocket
 * takes the same place and its shape a free slot above.
 */
#include "courses/shapes/load_rockets.hpp"

#include "engine/gfx/graphics.hpp"

namespace brevik {
namespace {

constexpr std::array<float, 3> kColumns{312, 562, 812};
constexpr float kShapeRow = 106;
constexpr float kRocketRow = 356;
constexpr float kBob = 10;
/// Before the shapes at rest, behind a held one.
constexpr float kLaunchDepth = -11;
constexpr int kLoadsToGoal = 6;
/// A shape is drawn once it is wholly faded in, at 0.05 a frame.
constexpr Frames kShapeFadeIn = 20_frames;

}  // namespace

rocket_repeat7::rocket_repeat7(obj_control_shapes_repeat7& of, std::string shape)
    : window(std::move(shape)), game(of) {}

void rocket_repeat7::create() {
  setPicture(sprite("spr_rocket7"));
  anim_set(*this, "idle", window);
  depth = -9;
  alpha = 0;
}

void rocket_repeat7::load() {
  placed = true;
  countdown.start(30_frames);
}

void rocket_repeat7::launch() {
  // This puts the shape's name back into `spare` before `addRocket` draws from it, so the next
  // rocket may want the same shape again.
  game->launched(*this);
  snd("sfx_shapes_launch");
  // It dwindles away in front of the shapes at rest, and behind one that is carried across it.
  depth = kLaunchDepth;
  play("action");
}

void rocket_repeat7::animationEnd(std::string_view ended) {
  if (ended != "action") return;
  destroy();
  game->awaitMove();
  game->addRocket(start);
}

void item_repeat7::step() {
  ShapesPiece::step();
  if (md || busy || moving()) return;
  pos.y += bol ? 0.5f : -0.5f;
  // The direction follows from the side the shape is on. One that starts at 106 turns at 96 and
  // 116: at 96 it is above its start, so it goes down.
  if (std::abs(pos.y - start.y) >= kBob) bol = pos.y < start.y;
}

void item_repeat7::overlapStep() {
  // A shape that is gliding home is ignored, even if its way crosses the rocket.
  if (busy || moving() || !overlaps(*rocket)) return;
  settle();
  rocket->load();
  glideTo(rocket->pos, kGlideSpeed);
}

void item_repeat7::pathEnd() {
  if (!busy) return ShapesPiece::pathEnd();
  if (rocket) rocket->showInWindow(rendered());
  destroy();
}

void item_repeat7::draw(Canvas& canvas) {
  if (alpha == 1) ShapesPiece::draw(canvas);
}

Picture item_repeat7::rendered() const {
  const Surface sheet(picture().size());
  {
    Canvas& canvas = graphics().canvas;
    // The shift by half the sheet brings the middle of both pictures to the middle of the sheet.
    // The block ends the drawing into the sheet before the snapshot is taken.
    const auto inside = canvas.into(sheet, -sheet.size() / 2);
    canvas.draw(picture(), {}, {.scale = scale, .tint = tint});
    canvas.draw(spr, {}, {.scale = scale});
  }
  return sheet.snapshot();
}

void obj_control_shapes_repeat7::create() {
  setUp<obj_shapes_fox_repeat7>("sh_repeat7");
  instruct();
  for (const int column : irandom_arr(0, 2, 3)) addRocket({kColumns[column], kRocketRow});
  shapesShown.start(kShapeFadeIn);
}

void obj_control_shapes_repeat7::addRocket(Vec2 place) {
  const std::string shape = choose(spare);
  std::erase(spare, shape);
  auto& rocket = spawn<rocket_repeat7>(place, *this, shape);

  // A shape keeps its slot while it is dragged about, since it may come back.
  std::vector<float> free(kColumns.begin(), kColumns.end());
  for (const auto& item : all<item_repeat7>()) {
    // A placed shape gives up its slot. At most two others are waiting when a rocket is replaced,
    // so `free` is not empty.
    if (!item.busy) std::erase(free, item.start.x);
  }
  const float x = choose(free);
  // The middle shape starts downward and the outer two upward, so neighbours bob against each
  // other.
  spawn<item_repeat7>({x, kShapeRow}, *this, rocket, x == kColumns[1]).become(shape, {255, 0, 0});
}

void obj_control_shapes_repeat7::pointAtMove() {
  auto* shape = first<item_repeat7>([](const item_repeat7& item) { return !item.busy; });
  if (shape) pointFrom(*shape, shape->rocket->pos);
}

void obj_control_shapes_repeat7::launched(const rocket_repeat7& rocket) {
  ++loop_cnt;
  if (++kill <= kLoadsToGoal) report("move_item_<{}>", kill);
  if (kill % 3 == 0) cha->celebrate();
  if (kill == kLoadsToGoal) showNext<obj_shapes_repeat7_next>(970);
  spare.push_back(rocket.window);
}

}  // namespace brevik
