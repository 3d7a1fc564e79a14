// The fixture that tests play the game through. A `missing` event that the test did not ask for fails it.
#pragma once

#include <gmock/gmock.h>

#include "drive/player.hpp"

namespace brevik {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class Play : public Session {
 public:
  using Texts = std::vector<std::string>;

  explicit Play(Setup how = {.run = 1}) : Session(std::move(how)) {}
  ~Play();

  /// Down for one frame, up for one.
  void tap(Vec2 at, int finger = 0);
  /// Where a press reaches it; fails the test when nowhere does.
  void tap(const mtObj& target);
  void drag(Vec2 from, Vec2 to, int finger = 0);
  /// So that the thing's origin comes to `to`.
  void drag(const mtObj& thing, Vec2 to);
  void back();

  /// Steps until `condition` holds, and gives the frames that took. Throws when it never does.
  Frames until(const std::function<bool()>& condition, Frames limit = seconds(120));
  /// The same, with the built-in player playing.
  Frames playUntil(const std::function<bool()>& condition, Frames limit = seconds(600));
  /// Steps until there is a `T`, and gives it.
  template <class T>
  T& await() {
    until([] { return any<T>(); });
    return *first<T>();
  }
  /// Steps until no line is spoken, and no fox is about to speak one.
  void awaitSilence();

  /// The names of the events of one kind so far; clear `events` to start again.
  Texts names(Event::Kind kind) const;
  Texts voices() const { return names(Event::Kind::Voice); }
  Texts sounds() const { return names(Event::Kind::Sound); }
  /// The "key,value" texts sent under an event name, for keys that start with `keyPrefix`.
  Texts analytics(std::string_view event, std::string_view keyPrefix = {}) const;
  /// What was `missing`; it then no longer fails the test.
  Texts takeMissing();
};

std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Room room);
std::ostream& operator<<(std::ostream& out, const Event& event);

}  // namespace brevik
