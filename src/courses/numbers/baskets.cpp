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
constexpr float kHandSpeed = 8;
constexpr auto kTask = "numbers/baskets_1";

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

void obj_ball_rep8::create() {
  setPicture(sprite(fmt::format("spr_balls_{}", skin)));
  depth = kRestingDepth;
  alpha = 0.1f;
}

void obj_ball_rep8::pressed() {
  if (busy) return;
  destroyAll<obj_dragHand>();
  if (auto* game = first<obj_control_numbers_repeat8>()) game->armHint();
  obj_drag::pressed();
  depth = -110;
}

void obj_ball_rep8::dropped() { busy = true; }

void obj_ball_rep8::step() {
  obj_drag::step();
  fadeIn(*this, kFade);
  if (!busy || !basket) return;
  if (once) {
    scale = both(approach(scale.x, 0, 0.04f));
  } else if (distance(pos, basket->pos - Vec2{0, 40}) <= kReach) {
    once = true;
    glideTo(basket->pos - Vec2{0, 150}, kFlightSpeed);
    snd(fmt::format("gc_drag_success_{}", randomInt(1, 4)));
  } else if (!moving()) {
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
  fox = spawn<LevelFox>(kFoxPlace);
  fox->onTap = {this, &obj_control_numbers_repeat8::instruct};
  instruct();
  startRound();
}

void obj_control_numbers_repeat8::instruct() {
  armHint();
  fox->speak({kTask});
}

void obj_control_numbers_repeat8::hintDue() {
  armHint();
  fox->col_fox_help = false;
  if (any<obj_dragHand>() || any<obj_ball_rep8>([](const obj_ball_rep8& ball) { return ball.md; })) return;
  const auto* ball = first<obj_ball_rep8>([](const obj_ball_rep8& each) { return !each.busy && each.basket; });
  if (!ball) return;
  auto& hand = spawn<obj_dragHand>(ball->pos);
  hand.follow(Path::line(ball->pos, ball->basket->pos), kHandSpeed);
}

void obj_control_numbers_repeat8::startRound() {
  shuffle(numbers);
  for (const Pair& places : kPairs) {
    const Callback onGone{this, &obj_control_numbers_repeat8::basketGone};
    spawn<obj_ball_rep8>(places.ball, spawn<obj_basket_rep8>(places.basket, numbers[++basket_cnt], onGone));
  }
}

void obj_control_numbers_repeat8::basketGone() {
  if (--basket_cnt > 0) return;
  if (fox && fox->resting()) fox->cheer(LevelFox::Cheer::Either);
  snd_foxHappy();
  startRound();
}

}  // namespace brevik
