/*
 * Gives the levels of the course their common machinery. Hints run as a cycle: `awaitMove` arms
 * one, `hintDue` has the fox speak, and the end of that line leads to `showHand`, which arms the
 * next, or back to `awaitMove`. A dragged piece tells its level how it is handled: a press stops
 * the hints, and letting go or settling arms them again.
 */
#include "courses/shapes/kit.hpp"

namespace brevik {

std::string shapesEvent() {
  // By room, from the intro to the outro.
  constexpr const char* kNames[] = {"start_video", "learn_<{}>", "tap_item_<{}>", "move_item_<{}>", "fill_car",
                                    "tap_1",       "big_small",  "match_shapes",  "tap_2",          "rocket_1",
                                    "rocket_2",    "shape_draw", "shape_find",    "final_video"};
  // The index counts rooms from the intro, so the room one after it gives "learn_<{}>". A room
  // outside the list makes `at` throw.
  const char* name = std::to_array(kNames).at(int(currentRoom()) - int(Room::rm_shapes_intro));
  return "shape+" + fmt::format(fmt::runtime(name), shared().current_shapes);
}

std::string shapeLine(std::string_view ending) {
  return fmt::format("shapes/shapes_{}{}", shared().current_shapes, ending);
}

void ShapesFox::hush() {
  if (speaking()) speak({});
  col_fox_help = false;
}

void ShapesFox::celebrate(bool voice) {
  hush();
  returnToAnim.clear();
  cheer(Cheer::Dance);
  snd_foxHappy();
  if (voice) random_insp();
}

void ShapesNext::create() {
  obj_col_btnNext::create();
  depth = ownDepth.value_or(depth);
}

void ShapesNext::activate() {
  colNextLvl(walk);
  reportLevelEnd(event, divisor);
}

void ShapesLevel::hintDue() {
  if (!wantsHint()) {
    // No hint is spoken, so the next press has none to cut.
    cha->col_fox_help = false;
    return;
  }
  // The count goes up on every hint, since it stands left of the `||`. With `voiceFirst`, a count
  // of 1 gives speech alone and 2 brings the hand.
  const bool withHand = ++repeatedCount > 1 || !voiceFirst;
  instruct({this, withHand ? &ShapesLevel::showHand : &ShapesLevel::awaitMove});
}

void ShapesLevel::showHand() {
  // The goal may have been reached while the fox was still speaking.
  if (!wantsHint()) return;
  ++help_cnt;
  armHint();
  pointAtMove();
}

void ShapesLevel::awaitMove() {
  if (wantsHint()) armHint();
}

void ShapesLevel::foxTapped() {
  stopHint();
  instruct({this, &ShapesLevel::awaitMove});
}

void ShapesLevel::startHints() { firstRun() ? showHand() : awaitMove(); }

void ShapesLevel::pointAt(mtObj* item) {
  if (item) showTapHand(*item, handMakesMove());
}

void ShapesLevel::pointFrom(mtObj& item, Vec2 to, float handDepth) {
  if (const auto hand = showDragHand(item, to, handMakesMove())) hand->depth = handDepth;
}

void ShapesLevel::pointFrom(mtObj& item, Vec2 grip, Vec2 to) {
  if (const auto hand = showDragHand(item, grip, to, handMakesMove())) hand->depth = -100;
}

std::string ShapeCycle::next() {
  if (left.empty()) {
    left.assign(kShapes.begin(), kShapes.begin() + size);
    // `previous` is empty before the first deal, so any order passes then. Later a new deal must
    // not open with the shape that closed the last one, which takes at least two shapes to
    // satisfy.
    do {
      shuffle(left);
    } while (left.back() == previous);
  }
  previous = left.back();
  left.pop_back();
  return std::string(previous);
}

std::vector<std::string> drawShapes(int count, int among, std::string_view except) {
  std::vector<std::string> shapes(kShapes.begin(), kShapes.begin() + among);
  // At least `count` shapes must be left after this, or `resize` pads the list with empty names:
  // with `among` 5 and one exception, up to 4 can be asked for.
  std::erase(shapes, except);
  shuffle(shapes);
  shapes.resize(count);
  return shapes;
}

void TapPulse::step() {
  if (!goal) return;
  object.scale = both(approach(object.scale.x, *goal, 0.05f));
  // The way down ends by setting the goal to 1, and the way up by clearing it. A tap in mid-pulse
  // heads down again from the present scale.
  if (object.scale.x == *goal) goal = *goal == kLowest ? std::optional(1.f) : std::nullopt;
}

ShapesEffect::ShapesEffect(std::string_view picture, float atDepth, std::string_view name)
    : Scenery(sprite(picture), atDepth) {
  if (!name.empty()) play(name);
}

Picture dressAsShape(Object& object, std::string_view shape, Color tint) {
  object.setPicture(sprite(fmt::format("spr_shape_2_{}", shape)));
  object.tint = tint;
  return sprite(fmt::format("spr_shape_shadow2_{}", shape));
}

void ShapesPiece::create() {
  alpha = 0;
  depth = restDepth;
  snd_itemAppear();
}

void ShapesPiece::become(std::string_view shape, Color color, float size) {
  name = shape;
  spr = dressAsShape(*this, shape, color);
  scale = both(size);
}

void ShapesPiece::pressed() {
  if (busy || destr) return;
  pickUp(heldDepth);
  level->stopHint();
  destroyAll<obj_tapHand>();
}

void ShapesPiece::released() {
  // `settle` has already cleared the flag for a placed piece, so lifting the finger afterwards
  // does not send it home.
  if (!std::exchange(md, false)) return;
  level->awaitMove();
  dropped();
}

void ShapesPiece::dropped() { turnBack(*this, kGlideSpeed); }

void ShapesPiece::settle() {
  md = false;
  busy = true;
  snd_dragSucc();
  level->awaitMove();
}

void ShapesPiece::step() {
  obj_drag::step();
  fadeInOrAway(*this, destr, 0.05f, fadeOutStep);
}

void ShapesPiece::endStep() {
  if (!busy) keepInView(*this);
}

void ShapesPiece::draw(Canvas& canvas) {
  drawSelf(canvas);
  canvas.draw(spr, pos, {.scale = scale});
}

}  // namespace brevik
