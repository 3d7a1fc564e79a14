// What the levels of the colours course share: the fox with its shadow, the next buttons and the backs.
#pragma once

#include "core/colours.hpp"
#include "course/kit.hpp"

namespace brevik {

/// "clrs+" + `activity` + "<red>": the analytics event of a level about the current colour.
std::string colourCategory(std::string_view activity = {});

/// All eleven colours in a random order, but the four that are taught last come first.
std::vector<int> newestColoursFirst();
inline std::vector<int> allColoursShuffled() { return irandom_arr(0, kColourCount - 1, kColourCount); }

/// Draws a thing of `colour` without its paint, by `amount` from 0 to 1.
void drawUnpainted(Canvas& canvas, const Object& thing, int colour, float amount, Vec2 shift = {});

class ColoursFox : public LevelFox {
 public:
  ColoursFox() { hasShadow = true; }
  /// One time in `odds` it hops and laughs; otherwise it dances and praises.
  void rejoice(int odds);
};

/// A game with a fox that says what to do: when it is tapped, and before each hint hand.
class ColoursGame : public obj_game_control {
 public:
  /// The fox speaks, and the hand follows; after `spokenHints` of those it only dances.
  void hintDue() override;

 protected:
  virtual Lines instruction() const = 0;
  /// The child is expected to act: after a repeated instruction, and after a dance.
  virtual void awaitMove() { armHint(); }
  /// Whether the fox answers a tap now.
  virtual bool foxListens() const { return true; }
  virtual bool wantsHint() const { return true; }

  template <class Fox>
  Fox& addFox() {
    auto& made = spawn<Fox>(kFoxPlace);
    fox = made;
    made.onTap = {this, &ColoursGame::foxTapped};
    made.onDanced = {this, &ColoursGame::awaitMove};
    return made;
  }
  /// The fox says the instruction, and then the child is expected to act.
  void instruct() { foxSpeak(instruction(), {this, &ColoursGame::awaitMove}); }

  Ref<ColoursFox> fox;
  std::optional<int> spokenHints;  ///< none: no limit

 private:
  void foxTapped();
};

/// Fades a thing in, and later out and away. Call `step` once a frame.
class Fade {
 public:
  explicit Fade(Object& of) : object(of) {}
  void in() { object.alpha = 0; }
  void out() { leaving = true; }
  void step();

  bool leaving = false;

 private:
  Object& object;
};

template <class... T>
void fadeAway() {
  const auto fadeEach = [](const auto& things) {
    for (auto& thing : things) thing.fade.out();
  };
  (fadeEach(all<T>()), ...);
}

/// A thing that fades in, is dragged, and glides either to where it belongs or back.
class ColoursDrag : public obj_drag {
 public:
  explicit ColoursDrag(ColoursGame& of) : game(of) { fade.in(); }

  void pressed() override;
  void step() override;

  bool hit = false;  ///< accepted
  Fade fade{*this};

 protected:
  virtual void pickedUp() = 0;
  void dropped() override = 0;
  /// Back to its place, with the sound and the line of a wrong answer.
  void turnDown(float speed);

 private:
  ColoursGame& game;
};

/// Two squashes and stretches that die out, as a thing settles at `size`.
class Wobble {
 public:
  explicit Wobble(Object& of, float size = 1) : object(of), full(size) {}
  void start() { progress.start(); }
  void stop() { progress.stop(); }
  void step();

 private:
  Object& object;
  float full;
  Progress progress{0.06f};
};

/// Switches itself off, reports the level and ends it. Each level's button is a one-line child.
class ColoursNext : public obj_col_btnNext {
 public:
  /// `stepsPerRound` divides the controller's `loop_cnt`; 0 sends no "loop" event.
  ColoursNext(std::string event, int stepsPerRound, Walk how = Walk::Yes)
      : category(std::move(event)), divisor(stepsPerRound), walk(how) {}

  void activate() override;

 protected:
  virtual void endLevel() { colNextLvl(walk); }

 private:
  std::string category;
  int divisor;
  Walk walk;
  bool used = false;
};

/// Makes the level's next button, unless it is there.
template <class Next>
void showNextButton() {
  if (!goalReached()) spawn<Next>({960, view().bottom - 60});
}

/// The back of a game: one colour under the room's "spr_col_bg_tile".
class FilledTileBack : public Scenery {
 public:
  explicit FilledTileBack(Color color) : Scenery(sprite("spr_col_bg_tile"), kBackgroundDepth), fill(color) {}
  void draw(Canvas& canvas) override;

 private:
  Color fill;
};

}  // namespace brevik
