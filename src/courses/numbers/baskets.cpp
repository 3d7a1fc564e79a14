/*
 * Runs endless rounds of matching three balls to three baskets. Each ball refers to its own
 * basket: dropped near enough, it flies in and sets off the basket's action, after which the
 * basket fades away. Its callback counts it off, and the last one starts a new round.
 */
#include "courses/numbers/baskets.hpp"

namespace brevik {
namespace {

struct Pair {
  Vec2 basket;
  Vec2 ball;  ///< under another basket
};
constexpr Pair kPairs[] = {{{250, 200}, {750, 380}}, {{500, 220}, {250, 380}}, {{750, 200}, {500, 400}}};

constexpr float kFade = 0.05f;
constexpr float kFlightSpeed = 20;
constexpr float kReach = 200;
constexpr float kRestingDepth = -101;

}  // namespace

void obj_basket_rep8::create() {
  setPicture(sprite("spr_basket"));
  setSkin(std::to_string(skin));
  depth = -100;
  alpha = 0.1f;
}

void obj_basket_rep8::step() {
  if (fadeInOrAway(*this, full, kFade, kFade)) gone();
}

void obj_basket_rep8::animationEnd(std::string_view ended) {
  if (ended != "action") return;
  holdLastFrame();
  full = true;
}

// The wicker, its label and the ball inside would each show the others through them.
void obj_basket_rep8::draw(Canvas& canvas) { drawAsOne(canvas, *this, faded); }

void obj_ball_rep8::create() {
  setPicture(sprite(fmt::format("spr_balls_{}", skin)));
  depth = kRestingDepth;
  alpha = 0.1f;
}

void obj_ball_rep8::pressed() {
  if (busy) return;
  obj_drag::pressed();
  depth = -110;
}

// Only marks the drop: step() decides where the ball goes, and pressed() refuses it until
// pathEnd() clears the flag.
void obj_ball_rep8::dropped() { busy = true; }

void obj_ball_rep8::step() {
  obj_drag::step();
  fadeIn(*this, kFade);
  if (!busy || !basket) return;
  if (once) {
    scale = both(approach(scale.x, 0, 0.04f));
  } else if (distance(pos, basket->pos - Vec2{0, 40}) <= kReach) {
    // For the basket at {250, 200} the reach is measured from {250, 160}, and the ball flies to
    // {250, 50}, shrinking to nothing in about 25 steps.
    once = true;
    glideTo(basket->pos - Vec2{0, 150}, kFlightSpeed);
    snd(fmt::format("gc_drag_success_{}", randomInt(1, 4)));
  } else if (!moving()) {
    // Reached only while the ball is still, so the way home and its sound start once rather than
    // at each step.
    glideHome(*this, kFlightSpeed);
    snd(fmt::format("gc_drag_fail_{}", randomInt(1, 4)));
  }
}

void obj_ball_rep8::pathEnd() {
  busy = false;
  depth = kRestingDepth;
  if (!once) return;
  if (basket) basket->play("action");
  destroy();
}

void obj_control_numbers_repeat8::create() {
  obj_game_control::create();
  spawn<Scenery>(roomCentre(), sprite("spr_bg"), 100);
  startRound();
}

void obj_control_numbers_repeat8::startRound() {
  shuffle(numbers);
  for (const Pair& places : kPairs) {
    const Callback onGone{this, &obj_control_numbers_repeat8::basketGone};
    // From a count of 0 this reads entries 1, 2 and 3, so `numbers` needs at least four, and the
    // one shuffled into entry 0 sits the round out.
    spawn<obj_ball_rep8>(places.ball, spawn<obj_basket_rep8>(places.basket, numbers[++basket_cnt], onGone));
  }
}

void obj_control_numbers_repeat8::basketGone() {
  if (--basket_cnt > 0) return;
  startRound();
}

}  // namespace brevik
