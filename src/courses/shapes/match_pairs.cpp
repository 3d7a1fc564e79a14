#include "courses/shapes/match_pairs.hpp"

namespace brevik {
namespace {

constexpr std::array kColumns{312, 587, 862};
constexpr std::array kRows{150, 400};
constexpr float kHopHeight = 70;

float eased(float t) { return t * t * (3 - 2 * t); }

}  // namespace

repeat4_boom::repeat4_boom(const item_repeat4& shape, Vec2 meet)
    : ShapesEffect("spr_repeat4_boom", -101, shape.name),
      body(shape.picture()),
      shading(shape.spr),
      bodyTint(shape.tint),
      size(shape.scale.x),
      from(shape.pos),
      to(meet) {}

Vec2 repeat4_boom::hopOffset(int age, Vec2 from, Vec2 to) {
  const float t = std::clamp(float(age) / kLanding, 0.f, 1.f);
  const Vec2 along = from + (to - from) * eased(t);
  return along + Vec2{0, -kHopHeight * 4 * t * (1 - t)};
}

Vec2 repeat4_boom::squash(int age) {
  // A little stretch on the way up, flattened on landing, and back with a small bounce.
  constexpr std::array<std::pair<int, Vec2>, 6> kKeys{{{0, {1, 1}},
                                                       {4, {0.9f, 1.12f}},
                                                       {kLanding, {1, 1}},
                                                       {kLanding + 4, {1.25f, 0.72f}},
                                                       {kLanding + 9, {0.95f, 1.06f}},
                                                       {kLanding + 13, {1, 1}}}};
  for (size_t i = 1; i < kKeys.size(); ++i) {
    const auto [end, shape] = kKeys[i];
    if (age > end) continue;
    const auto [start, was] = kKeys[i - 1];
    return was + (shape - was) * eased(float(age - start) / float(end - start));
  }
  return {1, 1};
}

float repeat4_boom::clearness(int age) {
  constexpr int kFadeFrom = kLanding + 13;
  return age <= kFadeFrom ? 1 : std::max(0.f, 1 - float(age - kFadeFrom) / float(kGone - kFadeFrom));
}

void repeat4_boom::step() {
  ++age;
  pos = hopOffset(age, from, to);
  if (age >= kGone) destroy();
}

void repeat4_boom::draw(Canvas& canvas) {
  const Vec2 stretch = squash(age) * size;
  // Squashed from the bottom, so the shape sits down on the spot.
  const Vec2 at = pos + Vec2{0, body.height() * (size - stretch.y) / 2};
  const float clear = clearness(age);
  canvas.draw(body, at, {.scale = stretch, .tint = bodyTint, .alpha = clear});
  canvas.draw(shading, at, {.scale = stretch, .alpha = clear});
  drawSelf(canvas);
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
  // The one brought lands on the one that waits, so the pair is seen to become one.
  const item_repeat4& waiting = md || moving() ? *other : *this;
  const Vec2 meet = waiting.pos;
  for (item_repeat4* shape : {this, other}) {
    snd("sfx_shapes_burst");
    auto& boom = spawn<repeat4_boom>(shape->pos, *shape, meet);
    if (shape != &waiting) boom.depth -= 1;
    shape->destroy();
  }
  onPaired();
}

void obj_control_shapes_repeat4::create() {
  setUp<obj_shapes_fox_repeat4>("sh_repeat4");
  kill = 1;
  instruct();
  startRound();
}

void obj_control_shapes_repeat4::startRound() {
  auto shapes = drawShapes(3, 5);
  for (const int y : kRows) {
    shuffle(shapes);
    for (size_t i = 0; i < kColumns.size(); ++i) {
      spawn<item_repeat4>({kColumns[i], y}, *this, Callback{this, &obj_control_shapes_repeat4::pairBurst})
          .become(shapes[i], anyShapeTint(), 0.9f);
    }
  }
  startHints();
}

void obj_control_shapes_repeat4::pointAtMove() {
  if (auto* shape = first<item_repeat4>()) pointFrom(*shape, shape->twin()->pos);
}

void obj_control_shapes_repeat4::pairBurst() {
  awaitMove();
  // The fox is glad of every pair, without a word, so the round's voice is never cut.
  if (cha->playing("idle")) cha->cheer(ShapesFox::Cheer::Hop);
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
