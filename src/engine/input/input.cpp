/*
 * Collects finger and key reports as the host makes them, and deals them out once a frame. Reports
 * wait in a queue for each finger and in two buffers for the keyboard; beginFrame moves them into
 * the state that the game reads. It must run before that state is read in a frame.
 */
#include "engine/input/input.hpp"

#include <utility>

#include "engine/world/world.hpp"

namespace brevik {

std::optional<Key> keyNamed(std::string_view name) {
  using enum Key;
  constexpr std::pair<std::string_view, Key> kNames[] = {
      {"Backspace", Backspace}, {"Escape", Backspace}, {"Enter", Enter}, {"Space", Space},
      {"Control", Control},     {"Shift", Shift},      {"Home", Home},   {"End", End},
      {"Left", Left},           {"Right", Right},      {"Up", Up},       {"Down", Down}};
  for (const auto& [known, key] : kNames) {
    if (name == known) return key;
  }
  for (int n = 1; n <= 12; ++n) {
    if (name == "F" + std::to_string(n)) return Key(int(F1) + n - 1);
  }
  if (name.size() == 1 && std::isalnum(uint8_t(name[0]))) return Key(std::toupper(name[0]));
  return {};
}

void Input::fingerDown(int finger, Vec2 inView) {
  // A second Down without an Up between counts as a move, so Downs and Ups alternate in the queue.
  if (std::exchange(fingers[finger].touching, true)) return fingerMove(finger, inView);
  fingers[finger].waiting.push_back({Change::Kind::Down, inView});
}

void Input::fingerMove(int finger, Vec2 inView) { fingers[finger].waiting.push_back({Change::Kind::Move, inView}); }

void Input::fingerUp(int finger) {
  if (std::exchange(fingers[finger].touching, false)) fingers[finger].waiting.push_back({Change::Kind::Up});
}

void Input::liftAll() {
  for (int finger = 0; finger < kFingers; ++finger) fingerUp(finger);
  heldKeys.clear();
}

void Input::keyDown(Key key) {
  // A keyboard that corrects a word rubs out and types again between two frames: the order of the two must hold.
  if (key == Key::Backspace) typing += '\b';
  waitingKeys.push_back(key);
  // Key repeat adds to the presses, but a key is listed as held once.
  if (!held(key)) heldKeys.push_back(key);
}

void Input::keyUp(Key key) { std::erase(heldKeys, key); }

void Input::beginFrame() {
  keys = std::exchange(waitingKeys, {});
  typedText = std::exchange(typing, {});
  // With Down, Move and Up waiting, this frame stops at Down and the next takes Move and Up. A tap
  // shorter than a frame is therefore still seen as both.
  for (Finger& finger : fingers) {
    finger.pressed = finger.released = false;
    // A press is seen where it landed, and a release where it lifted.
    while (!finger.waiting.empty() && !finger.pressed && !finger.released) {
      const Change change = finger.waiting.front();
      finger.waiting.pop_front();
      finger.pressed = change.kind == Change::Kind::Down;
      finger.released = change.kind == Change::Kind::Up;
      finger.held = (finger.held || finger.pressed) && !finger.released;
      // An Up carries no position, so the finger stays where it last was.
      if (!finger.released) finger.at = change.at;
    }
  }
}

Vec2 Input::position(int finger) const { return view().corner() + fingers[finger].at; }

void Input::swallowPresses() {
  keys.clear();
  // `held` is left as it is, and so are the held keys.
  for (Finger& finger : fingers) finger.pressed = false;
}

}  // namespace brevik
