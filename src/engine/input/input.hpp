// Fingers and keys. The host reports them as they happen; the game sees them a frame at a time.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace brevik {

/// A letter or digit key is its capital: `Key('T')`. Escape and the device's back button arrive as Backspace.
enum class Key : int {
  Backspace = 8,
  Enter = 13,
  Space = ' ',
  Control = 256,
  Shift,
  Home,
  End,
  Left,
  Right,
  Up,
  Down,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12
};
std::optional<Key> keyNamed(std::string_view name);

class Input {
 public:
  static constexpr int kFingers = 5;

  // For the host. Positions are units from the view's top left, so a finger at rest stays put on a scrolling map.
  void fingerDown(int finger, Vec2 inView);
  void fingerMove(int finger, Vec2 inView);
  void fingerUp(int finger);
  void liftAll();
  void keyDown(Key key);
  void keyUp(Key key);
  void type(std::string_view text) { typing += text; }

  /// Takes in what was reported. Each finger goes down or up at most once a frame; the rest waits for later frames.
  void beginFrame();

  bool pressed(int finger) const { return fingers[finger].pressed; }
  bool released(int finger) const { return fingers[finger].released; }
  bool held(int finger) const { return fingers[finger].held; }
  /// In the room. Finger 0 is also the pointer.
  Vec2 position(int finger = 0) const;
  bool held(Key key) const { return std::ranges::find(heldKeys, key) != heldKeys.end(); }
  const std::vector<Key>& pressedKeys() const { return keys; }
  /// What was typed, in the order it came, with a '\b' for each Backspace among it.
  const std::string& typed() const { return typedText; }

  /// Hides this frame's presses and keys from the game. Fingers that lift are still seen, so no hold is left open.
  void swallowPresses();

 private:
  struct Change {
    enum class Kind { Down, Move, Up } kind;
    Vec2 at;
  };
  struct Finger {
    std::deque<Change> waiting;
    bool touching = false;  ///< as last reported
    Vec2 at;
    bool held = false;
    bool pressed = false;
    bool released = false;
  };

  std::array<Finger, kFingers> fingers;
  std::vector<Key> waitingKeys;
  std::vector<Key> keys;
  std::vector<Key> heldKeys;
  std::string typing;
  std::string typedText;
};

Input& input();

}  // namespace brevik
