// What the levels of the colours course share: the fox with its shadow, the next buttons and the backs.
#pragma once

#include "core/colours.hpp"
#include "course/kit.hpp"

namespace brevik {

/// "clrs+" + `activity` + "<red>": the analytics event of a level about the current colour.
std::string colourCategory(std::string_view activity = {});

class ColoursFox : public LevelFox {
 public:
  ColoursFox() { hasShadow = true; }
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
