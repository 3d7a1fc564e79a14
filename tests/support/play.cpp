/*
 * Tests play the game through gestures that are spread over frames, since the game takes in a
 * press or a release as it steps. Waiting always goes through one loop, which differs only in who
 * makes the frame: the bare session or the built-in player. The queries read the session's list of
 * events without changing it, except the one for missing events, which takes them out. Whatever
 * missing events are still there when the fixture is destroyed fail the test.
 */
#include "support/play.hpp"

#include "course/fox.hpp"

namespace brevik {
namespace {

// The condition is checked before each frame, so one that already holds gives 0 and runs nothing.
// With a limit of 3 it is checked four times, and the throw comes after the third frame.
Frames repeatUntil(const std::function<bool()>& condition, Frames limit, const std::function<void()>& frame) {
  Frames frames = 0;
  for (; !condition(); ++frames) {
    if (frames == limit) throw std::runtime_error("waited in vain, in " + world().room().name);
    frame();
  }
  return frames;
}

Vec2 reachablePoint(const mtObj& target) {
  const auto point = touchPoint(target);
  if (!point) throw std::runtime_error("no press reaches " + target.typeName());
  return *point;
}

}  // namespace

Play::~Play() { EXPECT_THAT(takeMissing(), IsEmpty()) << "these were missing"; }

void Play::tap(Vec2 at, int finger) {
  down(finger, at);
  step();
  up(finger);
  step();
}

void Play::tap(const mtObj& target) { tap(reachablePoint(target)); }

void Play::drag(Vec2 from, Vec2 to, int finger) {
  constexpr int kSteps = 8;
  // The finger keeps to the glass, whatever the view does under it.
  const Vec2 corner = view().corner();
  down(finger, from);
  step();
  for (int i = 1; i <= kSteps; ++i) {
    // Both ends are given in room coordinates as they were at the start. If the view has scrolled
    // 30 to the right since then, the point moves 30 to the right too.
    move(finger, mix(from, to, float(i) / kSteps) - corner + view().corner());
    step();
  }
  up(finger);
  step();
}

void Play::drag(const mtObj& thing, Vec2 to) {
  const Vec2 from = reachablePoint(thing);
  // The finger rarely presses the origin itself, so its offset is kept. A thing at (100, 100)
  // pressed at (110, 105) and bound for (300, 200) needs the finger to end at (310, 205).
  drag(from, to + from - thing.pos);
}

void Play::back() {
  key(Key::Backspace);
  step();
}

Frames Play::until(const std::function<bool()>& condition, Frames limit) {
  return repeatUntil(condition, limit, [this] { step(); });
}

Frames Play::playUntil(const std::function<bool()>& condition, Frames limit) {
  Player player(*this);
  const Frames frames = repeatUntil(condition, limit, [&player] { player.step(); });
  // The condition may come true in the middle of a press, which must not outlast the wait.
  up(0);
  return frames;
}

void Play::awaitSilence() {
  until([] { return !any<obj_fsnd>() && !any<obj_col_gameFox>([](const auto& fox) { return fox.speaking(); }); });
}

Play::Texts Play::names(Event::Kind kind) const {
  Texts found;
  for (const Event& event : events) {
    if (event.kind == kind) found.push_back(event.name);
  }
  return found;
}

Play::Texts Play::analytics(std::string_view name, std::string_view keyPrefix) const {
  Texts found;
  for (const Event& event : events) {
    // The prefix is matched against the whole "key,value" text, so "time" also finds
    // "time_left,3". Add the comma to ask for one exact key.
    if (event.kind == Event::Kind::Analytics1 && event.name == name && event.text.starts_with(keyPrefix)) {
      found.push_back(event.text);
    }
  }
  return found;
}

Play::Texts Play::takeMissing() {
  Texts found = names(Event::Kind::Missing);
  std::erase_if(events, [](const Event& event) { return event.kind == Event::Kind::Missing; });
  return found;
}

std::ostream& operator<<(std::ostream& out, Vec2 point) { return out << '(' << point.x << ", " << point.y << ')'; }
std::ostream& operator<<(std::ostream& out, Room room) { return out << roomName(room); }

std::ostream& operator<<(std::ostream& out, const Event& event) {
  return out << event.frame << ' ' << event.kindName() << ' ' << event.name << ' ' << event.text;
}

}  // namespace brevik
