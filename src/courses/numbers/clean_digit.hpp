// Clean the digit: the child traces its strokes with a broom, a brush and a towel, while the fox sits by.
#pragma once

#include "courses/numbers/dirty_digit.hpp"

namespace brevik {

class obj_control_learn2 : public LearnStage {
 public:
  void finish();

 private:
  void create() override;
  void animationEnd(std::string_view ended) override;

  Timer untilDigit{this, [] { spawn<obj_main>(roomCentre()); }};
};

/// A tool. It keeps to the path, one point behind the finger.
class obj_lastik : public mtObj {
 public:
  explicit obj_lastik(obj_main::Stage pass) : job(pass) {}
  void goToStart(const obj_main& digit);

  const obj_main::Stage job;
  int point = 0;       ///< the last that the finger has reached
  int last_point = 0;  ///< its glide is planned up to here
  int num = 0;         ///< points of the path, once its turn has come
  bool init = false;   ///< active: on the stroke
  bool md = false;     ///< held
  bool busy = false;   ///< on its final glide
  bool destr = false;  ///< fading out
  float ygol = 0;      ///< the broom's swing
  bool bol = true;     ///< which is rising

 private:
  void create() override;
  void pressed() override;
  void released() override;
  void step() override;
  void pathEnd() override;
  void removed() override;
  void rub();
  void glideAlong(const obj_main& digit, std::optional<Vec2> last = {});
  void liftPen(obj_main& digit);
  void endPass(obj_main& digit);
};

/// The tool of the digit's stage glides to the first point.
void sendToolToStart(const obj_main& digit);

class obj_fox_numbers_stage2 : public mtObj {
 public:
  void armHint() { hintTimer.start(seconds(shared().help_timer)); }
  void toolFinished(obj_main::Stage job);
  void praise(Callback heard);

  int lastik_count = 3;  ///< tools not yet finished
  int help_cnt = 0;
  bool busy = true;

 private:
  void create() override;
  void step() override;
  void pressed() override;
  void animationEnd(std::string_view ended) override;
  void hint();
  void say(std::initializer_list<int> lines);
  void sayInstruction() { say({9 - 2 * lastik_count}); }
  void endSpeech();

  bool introduced = false;
  Timer hintTimer{this, &obj_fox_numbers_stage2::hint};
};

}  // namespace brevik
