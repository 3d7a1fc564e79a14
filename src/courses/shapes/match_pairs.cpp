/*
 * Lays out three shapes twice, in two rows, and lets the child drag one onto its equal. On contact
 * both twins burst and the level counts the pair; once no shape is left, a pause leads to the next
 * round.
 */
#include "courses/shapes/match_pairs.hpp"

namespace brevik {
namespace {

constexpr std::array kColumns{312, 587, 862};
constexpr std::array kRows{150, 400};

}  // namespace

repeat4_boom::repeat4_boom(std::string_view shape) : ShapesEffect("spr_repeat4_boom", -101, shape) {
  scale = both(0.85f);
}

item_repeat4* item_repeat4::twin() const {
  return first<item_repeat4>([this](const item_repeat4& other) { return &other != this && other.name == name; });
}

// The white rim is always there, however faded the shape itself is.
void item_repeat4::draw(Canvas& canvas) {
  drawOutline(canvas, *this);
  ShapesPiece::draw(canvas);
}

void item_repeat4::overlapStep() {
  item_repeat4* other = twin();
  if (!other || !overlaps(*other)) return;
  for (item_repeat4* shape : {this, other}) {
    snd("sfx_shapes_burst");
    spawn<repeat4_boom>(shape->pos, shape->name);
    shape->destroy();
  }
  // This comes after both twins are destroyed, since `pairBurst` ends the round when it finds no
  // shape left.
  onPaired();
}

void obj_control_shapes_repeat4::create() {
  setUp<obj_shapes_fox_repeat4>("sh_repeat4");
  // Here `kill` is the number of the next pair, so `pairBurst` reports before it counts up: the
  // first three pairs go out as 1, 2 and 3.
  kill = 1;
  instruct();
  startRound();
}

void obj_control_shapes_repeat4::startRound() {
  auto shapes = drawShapes(3, 5);
  for (const int y : kRows) {
    // Each row gets its own order, so twins need not stand in one column.
    shuffle(shapes);
    for (size_t i = 0; i < kColumns.size(); ++i) {
      spawn<item_repeat4>({kColumns[i], y}, *this, Callback{this, &obj_control_shapes_repeat4::pairBurst})
          .become(shapes[i], anyShapeTint(), 0.9f);
    }
  }
  startHints();
}

void obj_control_shapes_repeat4::pointAtMove() {
  // Shapes come and go in pairs, so the first one found has a twin.
  if (auto* shape = first<item_repeat4>()) pointFrom(*shape, shape->twin()->pos);
}

void obj_control_shapes_repeat4::pairBurst() {
  awaitMove();
  if (kill <= 3) report("match_item_<{}>", kill);
  ++kill;
  ++loop_cnt;
  if (!any<item_repeat4>()) roundPause.start(63_frames);
}

void obj_control_shapes_repeat4::endRound() {
  showNext<obj_shapes_repeat4_next>(970);
  startRound();
}

}  // namespace brevik
