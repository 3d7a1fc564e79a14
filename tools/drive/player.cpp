/*
 * Plays a room by queueing small actions and running at most one of them a frame. `Moves` objects
 * enter their functions in a shared table by room; `think` calls them when the queue is empty, and
 * `step` runs the front action and then advances the session. Gestures therefore only add to the
 * queue: when `tap` or `drag` returns true, the finger has not moved yet. A new visit throws away
 * the queue and the notes.
 */
#include "drive/player.hpp"

#include "audio/voices.hpp"
#include "course/fox.hpp"
#include "course/hands.hpp"
#include "course/level.hpp"

namespace brevik {
namespace {

constexpr Frames kLookAround = 12_frames;
constexpr Frames kBetweenMoves = 8_frames;
/// A child does not listen for ever.
constexpr Frames kPatience = seconds(20);

auto& allMoves() {
  // Local to the function, so that it exists as soon as the first `Moves` object of whatever
  // source file is constructed.
  static std::multimap<Room, std::function<void(Player&)>> moves;
  return moves;
}

bool someoneSpeaks() {
  return any<obj_fsnd>() || any<obj_col_gameFox>([](const obj_col_gameFox& fox) {
           return fox.animation().starts_with("speak_1") || fox.animation().starts_with("speak_2");
         });
}

/// A child watches a hand that shows a move to its end, rather than snatch the thing from under it.
bool aHandShowsAMove() { return any<obj_col_rpt4_hand>(); }

}  // namespace

Moves::Moves(Room room, std::function<void(Player&)> moves) { allMoves().emplace(room, std::move(moves)); }

mtObj* targetAt(Vec2 point) {
  mtObj* nearest = nullptr;
  for (mtObj& target : all<mtObj>()) {
    // The lowest depth wins, and at equal depth the one met first stays.
    if (target.mt_enable && target.isUnder(point) && (!nearest || target.depth < nearest->depth)) nearest = &target;
  }
  return nearest;
}

std::optional<Vec2> touchPoint(const mtObj& target) {
  const Rect seen = target.box().intersection(view());
  if (seen.empty() || !target.mt_enable) return {};
  // Shares of the visible part, the middle first. If 200 units of width are in sight, each row
  // tries 100, 70, 130, 40, 160, 10 and 190.
  constexpr float kShares[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};
  for (const float down : kShares) {
    for (const float across : kShares) {
      const Vec2 point = seen.corner() + seen.size() * Vec2{across, down};
      if (targetAt(point) == &target) return point;
    }
  }
  return {};
}

void Player::step() {
  if (std::exchange(visit, world().visits()) != world().visits()) {
    actions.clear();
    notes = {};
    // Clearing the queue may have dropped the action that lifts the finger, so it is lifted here.
    session.up(0);
    wait(kLookAround);
  }
  if (actions.empty()) think();
  if (!actions.empty()) {
    actions.front()();
    actions.pop_front();
  }
  session.step();
}

bool Player::play(Frames frames) {
  const int from = world().visits();
  const auto done = [&] { return finished || world().visits() != from || session.engine().quit; };
  for (; frames > 0 && !done(); --frames) step();
  return done();
}

void Player::think() {
  if (dialogs().isOpen()) return tap(dialogs().confirmButton());
  // `listened` grows only in frames where speech or a hand holds the player back. Once patience
  // runs out it starts again from 0.
  if ((someoneSpeaks() || aHandShowsAMove()) && ++listened < kPatience) return;
  listened = 0;
  const auto* next = first<obj_col_btnNext>([](const auto& button) { return button.visible && button.alpha >= 1; });
  if (tapsNext && next && tap(*next)) return;
  // Stops at the first function that queues something, so the others registered for the room get
  // their chance only when it had nothing to do.
  for (auto [moves, end] = allMoves().equal_range(currentRoom()); moves != end && actions.empty(); ++moves) {
    moves->second(*this);
  }
}

void Player::tap(Vec2 at) { hold(at, 2_frames); }

bool Player::tap(const mtObj& target) {
  const auto point = touchPoint(target);
  if (point) tap(*point);
  return point.has_value();
}

void Player::hold(Vec2 at, Frames frames) {
  queue([this, at] { session.down(0, at); });
  // The up follows `frames` frames after the down: for a tap of 2 there is one empty frame between
  // them.
  wait(frames - 1);
  queue([this] { session.up(0); });
  wait(kBetweenMoves);
}

void Player::trace(std::span<const Vec2> points, float speed) {
  const Path path(points);
  // The finger keeps to the glass, whatever the view does under it.
  const auto onGlass = [&path](float along) { return path.at(along).at - view().corner(); };
  queue([at = onGlass(0)] { input().fingerDown(0, at); });
  // Runs on to the end or just past it: length 90 at speed 20 asks for 0, 20, 40, 60, 80 and 100.
  // `speed` must be above 0, or the loop would not end.
  for (float along = 0; along < path.length() + speed; along += speed) {
    queue([at = onGlass(along)] { input().fingerMove(0, at); });
  }
  wait(2_frames);
  queue([this] { session.up(0); });
  wait(kBetweenMoves);
}

void Player::drag(Vec2 from, Vec2 to, float speed) { trace(std::array{from, to}, speed); }

bool Player::drag(const mtObj& thing, Vec2 to, float speed) {
  const auto point = touchPoint(thing);
  // Keeps the grip's offset from the origin: a thing at x 100 held at 110 and bound for 300 is let
  // go at 310.
  if (point) drag(*point, to + *point - thing.pos, speed);
  return point.has_value();
}

void Player::press(Key key) {
  queue([this, key] { session.key(key); });
  wait(kBetweenMoves);
}

void Player::wait(Frames frames) {
  for (; frames > 0; --frames) queue([] {});
}

}  // namespace brevik
