// The two movies: the fox's rocket falls apart into shapes, and at the course's end it flies to the moon.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

/// The intro's front layer, which leads.
class obj_anim : public Object {
  void create() override;
  void animationEnd(std::string_view ended) override;
  void roomEnd() override { ss_stop(); }

  bool bol = false;  ///< the first line has been said
};

class obj_anim_bg : public Object {
  void create() override;
  void animationEnd(std::string_view ended) override;
};

class obj_anim_outro : public Object {
  void create() override;
  void animationEnd(std::string_view ended) override;
  void roomEnd() override { ss_stop(); }
};

}  // namespace brevik
