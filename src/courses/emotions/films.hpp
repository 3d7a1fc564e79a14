// The films that open and close the emotions course.
#pragma once

#include "courses/emotions/frame.hpp"

namespace brevik {

class obj_intro_em : public Object {
  void create() override;
  void animationEnd(std::string_view ended) override;
  void roomEnd() override { ss_stop(); }
  void invite();
};

/// Ten steps, one for each feeling. A step repeats until its line has been said.
class obj_em_autro : public Object {
  void create() override;
  void animationEnd(std::string_view ended) override;
  void roomEnd() override { ss_stop(); }
  void sayLine();
  void lineEnded();
  void startStep();
  void finish();

  int cnt = 1;        ///< the line being spoken
  bool over = false;  ///< the last step has played
};

}  // namespace brevik
