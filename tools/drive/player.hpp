// The built-in player. It may read any object and may change none: it plays with one finger, like a patient child.
#pragma once

#include <deque>

#include "core/touch.hpp"
#include "drive/session.hpp"

namespace brevik {

class Player {
 public:
  explicit Player(Session& on) : session(on) {}

  /// Plays one frame.
  void step();
  /// Plays until the room changes or the moves call `finish`. False when `frames` ran out first.
  bool play(Frames frames);

  // For moves. Gestures are queued, and played one after another.
  void tap(Vec2 at);
  /// At a point where the press reaches it. False, with nothing done, when there is no such point now.
  bool tap(const mtObj& target);
  /// Down at the first point, along the others, and up.
  void trace(std::span<const Vec2> points, float speed = 20);
  void drag(Vec2 from, Vec2 to, float speed = 20);
  /// So that the thing's origin comes to `to`. False as for `tap`.
  bool drag(const mtObj& thing, Vec2 to, float speed = 20);
  void hold(Vec2 at, Frames frames);
  void press(Key key);
  void wait(Frames frames);
  /// For a room that has no end: there is no more to play.
  void finish() { finished = true; }

  bool finished = false;
  bool tapsNext = true;  ///< off: it plays on past the next button
  Record notes;          ///< for moves to remember things in; emptied with each room

 private:
  void think();
  void queue(std::function<void()> action) { actions.push_back(std::move(action)); }

  Session& session;
  std::deque<std::function<void()>> actions;  ///< one a frame
  int visit = -1;
  Frames listened = 0;
};

/// The target that a press at a point would go to, or null.
mtObj* targetAt(Vec2 point);
/// A point in sight where a press goes to `target`, as near its middle as there is one.
std::optional<Vec2> touchPoint(const mtObj& target);

/// Says how a room is played: `const Moves socks{Room::rm_col_repeat3, [](Player& player) { ... }};`.
/// The moves are asked for whenever the player's finger is free, nobody is speaking and no hand is showing a move.
/// A room may have several.
struct Moves {
  Moves(Room room, std::function<void(Player&)> moves);
};

}  // namespace brevik
