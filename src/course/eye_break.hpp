// A rest for the eyes: the fox shows five exercises, and does each again together with the child.
#pragma once

#include "audio/voices.hpp"

namespace brevik {

class obj_eyegym_fox : public Object {
 public:
  int cnt = 1;  ///< the exercise, from 1

 private:
  void create() override;
  void animationEnd(std::string_view ended) override;
  void backKey() override { endBreak(); }
  void draw(Canvas& canvas) override;
  void roomEnd() override;
  void removed() override;

  void sayThenShow(Lines lines);
  void showStep();
  void playPhase(std::string_view phase);
  void stepDone();
  void endBreak();

  int cnn = 1;           ///< its step, from 1
  bool repeatt = false;  ///< it is being done together
};

}  // namespace brevik
