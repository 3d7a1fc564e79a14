// Mashes a room with five fingers, and then sees whether it can still be left, and still be finished.
#include <fmt/core.h>

#include "course/level.hpp"
#include "drive/commands.hpp"
#include "ui/buttons.hpp"

namespace brevik {
namespace {

// Presses at random, but only while the world still counts the visit it was made in and the engine
// is not quitting. The loops of `run` and `idle` test this before each frame, so a press that
// leaves the room ends the mashing there.
class Monkey {
 public:
  Monkey(Session& on, uint64_t seed) : session(on), dice(seed), visit(world().visits()) {}

  bool inRoom() const { return world().visits() == visit && !session.engine().quit; }

  /// Mashing takes turns with proper play, so that it reaches a level's later stages too.
  void run(bool backKey) {
    for (int bouts = dice.integer(1, 10); bouts > 0 && inRoom(); --bouts) {
      if (oneIn(2)) playProperly(dice.integer(1, 500));
      if (oneIn(6)) idle(dice.integer(150, 700));
      for (int frames = dice.integer(20, 250); frames > 0 && inRoom(); --frames) mash(backKey);
      input().liftAll();
      idle(3);
    }
  }

  void idle(Frames frames) {
    for (; frames > 0 && inRoom(); --frames) session.step();
  }

 private:
  struct Finger {
    bool down = false;
    Vec2 at;
    Vec2 goal;
  };

  bool oneIn(int times) { return dice.integer(1, times) == 1; }
  Vec2 within(Rect box) { return {dice.real(box.left, box.right), dice.real(box.top, box.bottom)}; }

  void playProperly(Frames frames) {
    Player player(session);
    player.tapsNext = false;
    player.play(frames);
  }

  /// Mostly on something that is there.
  template <class T>
  Vec2 spot() {
    std::vector<Rect> boxes;
    for (const T& object : all<T>()) {
      if (const Rect box = object.box().intersection(view()); !box.empty()) boxes.push_back(box);
    }
    // With no box in sight the whole view serves, which also keeps the index from being drawn
    // between 0 and -1. Otherwise one draw in five still takes the whole view, so bare places are
    // pressed too.
    return within(boxes.empty() || oneIn(5) ? view() : boxes[dice.integer(0, int(boxes.size()) - 1)]);
  }

  void mash(bool backKey) {
    for (int index = 0; index < Input::kFingers; ++index) {
      Finger& finger = fingers[index];
      if (!finger.down && oneIn(index == 0 ? 4 : 14)) {
        finger = {true, spot<mtObj>(), spot<Object>()};
        // The ways out would end most runs before they had begun.
        const auto isUnderFinger = [&finger](const mtObj& button) {
          return button.box().grown(12).contains(finger.at);
        };
        // A press within 12 units of a home button is dropped, and near a next button seven in
        // eight are. `down` then stays false, so the finger draws a new place in a later frame.
        finger.down = !any<obj_btnHome>(isUnderFinger) && (!any<obj_col_btnNext>(isUnderFinger) || oneIn(8));
        if (finger.down) session.down(index, finger.at);
      } else if (finger.down) {
        finger.at = mix(finger.at, finger.goal, dice.real(0, 0.5f));
        session.move(index, finger.at);
      }
      // This is tried in the frame of landing too, so down and up may both come before the next
      // step.
      if (finger.down && oneIn(8)) {
        finger.down = false;
        session.up(index);
      }
    }
    if (oneIn(120)) graphics().discardSurfaces();
    if (backKey && oneIn(900)) session.key(Key::Backspace);
    session.step();
  }

  Session& session;
  Random dice;
  int visit;
  std::array<Finger, Input::kFingers> fingers;
};

void checkHomeButton(Session& session, Monkey& monkey) {
  constexpr Frames kLongestHold = 70_frames;
  const auto* home = first<obj_btnHome>();
  if (!home || !monkey.inRoom()) return;
  // The finger is not lifted: the button has up to 70 frames to answer a hold, and `idle` returns
  // early once the room is left.
  session.down(0, home->pos);
  monkey.idle(kLongestHold);
  if (!monkey.inRoom()) return;
  throw std::runtime_error(
      fmt::format("the home button does nothing (seed {}, frame {})", session.setup.seed, frameNumber()));
}

}  // namespace

void monkey(const Scenario& scenario, const Setup& setup) {
  Setup variant = setup;
  // Seeds 0 to 3 already give all four mixes: runs 1, 2, 1, 2 with voices off, on, on, off.
  variant.run = 1 + setup.seed % 2;
  variant.voices = setup.seed % 3 != 0;
  {
    const auto session = open(scenario, variant);
    // Doubling gives the two monkeys different dice: seed 5 makes 10 here and 11 below. The inner
    // braces end this session before the second one opens.
    Monkey leaving(*session, uint64_t(setup.seed) * 2);
    leaving.run(true);
    checkHomeButton(*session, leaving);
  }
  const auto session = open(scenario, variant);
  Monkey staying(*session, uint64_t(setup.seed) * 2 + 1);
  staying.run(false);
  if (staying.inRoom()) playToEnd(*session);
}

}  // namespace brevik
