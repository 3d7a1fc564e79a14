// How the built-in player plays the shapes course. The two movies need no moves.
#include "courses/shapes/big_and_small.hpp"
#include "courses/shapes/boards.hpp"
#include "courses/shapes/build_rocket.hpp"
#include "courses/shapes/count_sides.hpp"
#include "courses/shapes/fill_car.hpp"
#include "courses/shapes/fill_frame.hpp"
#include "courses/shapes/find_shapes.hpp"
#include "courses/shapes/load_rockets.hpp"
#include "courses/shapes/match_pairs.hpp"
#include "courses/shapes/tap_objects.hpp"
#include "courses/shapes/trace.hpp"
#include "drive/player.hpp"

namespace brevik {
namespace {

/// Taps the first `Item` that is not done yet.
template <class Item>
void tapUndone(Player& player) {
  any<Item>([&](const Item& item) { return !item.md && item.alpha == 1 && player.tap(item); });
}

/// Drags the first resting `Piece` that `goalOf` has a place for.
template <class Piece, std::optional<Vec2> (*goalOf)(const Piece&)>
void dragToGoal(Player& player) {
  any<Piece>([&](const Piece& piece) {
    if (piece.busy || piece.moving() || piece.alpha < 1) return false;
    const auto goal = goalOf(piece);
    return goal && player.drag(piece, *goal);
  });
}

std::optional<Vec2> intoFrame(const item_cons3&) {
  const auto& frame = *first<target_obj>();
  return frame.playing("idle") ? std::optional(frame.pos) : std::nullopt;
}

std::optional<Vec2> intoCar(const item_repeat1& shape) {
  const auto* car = first<car_repeat1>();
  return shape.target && car && car->waiting() ? std::optional(car->pos) : std::nullopt;
}

std::optional<Vec2> toAnimal(const item_repeat3& shape) { return shape.owner->pos; }
std::optional<Vec2> toTwin(const item_repeat4& shape) { return shape.twin()->pos; }
std::optional<Vec2> intoContour(const item_repeat6& piece) { return piece.target; }

/// Watches each rocket take its shape and fly off, and the next one land, then carries a shape down out of the top
/// row, across under the other shapes (never over one, which would look like two in one place) to above its rocket, and
/// down into the window.
void loadRocket(Player& player) {
  if (any<rocket_repeat7>([](const rocket_repeat7& rocket) { return rocket.alpha < 1 || rocket.placed; })) {
    return;
  }
  any<item_repeat7>([&](const item_repeat7& shape) {
    const auto grip = touchPoint(shape);
    if (shape.busy || shape.moving() || shape.alpha < 1 || !grip) return false;
    const Vec2 held = *grip - shape.pos;
    const Vec2 window = shape.rocket->pos;
    const float lane = shape.pos.y + 95;
    player.trace(std::array{*grip, Vec2{shape.pos.x, lane} + held, Vec2{window.x, lane} + held, window + held});
    return true;
  });
}

/// Names each thing once: when the round is done the things turn grey again as the next button comes, and a child
/// who has seen all three goes on rather than start the round again.
void tapThings(Player& player) {
  if (!any<obj_shapes_cons2_next>()) tapUndone<item_cons2>(player);
}

void tapFigure(Player& player) {
  if (const auto& figure = *first<shape_cons1>(); figure.playing("idle")) player.tap(figure);
}

void answerBoard(Player& player) {
  any<BoardAnswer>([&](const BoardAnswer& it) { return it.target && !it.md && it.alpha == 1 && player.tap(it); });
}

void traceContour(Player& player) {
  const auto& brush = *first<obj_kist>();
  const auto grip = touchPoint(brush);
  if (brush.busy || brush.moving() || !grip) return;
  std::vector<Vec2> way{*grip};
  way.insert(way.end(), brush.path.points.begin() + brush.point, brush.path.points.end());
  player.trace(way, 12);
}

const Moves moves[] = {{Room::rm_shapes_learn, tapFigure},
                       {Room::rm_shapes_cons1, tapThings},
                       {Room::rm_shapes_cons2, dragToGoal<item_cons3, intoFrame>},
                       {Room::rm_shapes_repeat1, dragToGoal<item_repeat1, intoCar>},
                       {Room::rm_shapes_repeat2, answerBoard},
                       {Room::rm_shapes_repeat3, dragToGoal<item_repeat3, toAnimal>},
                       {Room::rm_shapes_repeat4, dragToGoal<item_repeat4, toTwin>},
                       {Room::rm_shapes_repeat5, answerBoard},
                       {Room::rm_shapes_repeat6, dragToGoal<item_repeat6, intoContour>},
                       {Room::rm_shapes_repeat7, loadRocket},
                       {Room::rm_shapes_repeat8, traceContour},
                       {Room::rm_shapes_repeat9, tapUndone<item_repeat9>}};

}  // namespace
}  // namespace brevik
