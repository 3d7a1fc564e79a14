// The controller that drives a level, and the button that ends it.
#pragma once

#include "core/shared.hpp"
#include "core/touch.hpp"
#include "course/progress.hpp"

namespace brevik {

/// Owns the level's sound session and its hint timer. A child's `create` and `roomEnd` run these first.
class obj_game_control : public Object {
 public:
  void create() override;
  void roomEnd() override;

  /// The hint timer ran out, and the foxes are marked as giving a hint.
  virtual void hintDue() {}
  /// Shows the hint hand now.
  virtual void showHand() {}

  /// The child is expected to act from now.
  void armHint() { hintTimer.start(seconds(shared().help_timer)); }
  void stopHint() { hintTimer.stop(); }
  /// True once a visit at most: the hand about to be shown makes the move itself.
  bool handMakesMove() { return !std::exchange(helpedWith, true); }
  /// Reports a step of the child's with the number of hands that it took, and starts that count again.
  void reportMove(std::string_view event, std::string_view key);

  Timer hintTimer{this, &obj_game_control::hintExpired};
  int kill = 0;                  ///< steps solved
  int loop_cnt = 0;              ///< the same, for the "loop" event
  int help_cnt = 0;              ///< hands shown since the last step reported
  int repeatedCount = 0;         ///< times that the hint timer ran out
  bool helpedWith = firstRun();  ///< no hand makes a move any more

 private:
  void hintExpired();
};

/// Appears when the goal is first met; the level stays playable until the child presses it.
class obj_col_btnNext : public mtObj {
 public:
  void create() override;
  void pressed() override;
  void step() override;
  /// Ends the level.
  virtual void activate() = 0;

  bool fadesIn = false;

 private:
  void show();
  Timer appear{this, &obj_col_btnNext::show};
};

/// Whether the level's next button exists.
inline bool goalReached() { return any<obj_col_btnNext>(); }

/// Sends the events of a next button: the course's minutes, and the rounds played unless `stepsPerRound` is 0.
void reportLevelEnd(std::string_view event, int stepsPerRound);

}  // namespace brevik
