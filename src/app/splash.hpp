// The splash: the logo plays, the whole-run skeletons load, and the routing room opens.
#pragma once

#include "engine/world/object.hpp"

namespace brevik {

class obj_startLoader : public Object {
  void create() override;
  void animationEnd(std::string_view) override;
  void draw(Canvas& canvas) override;
  void load();

  bool titled = false;
  Timer jingle{this, &obj_startLoader::playJingle};
  Timer loadDelay{this, &obj_startLoader::load};

  void playJingle();
};

}  // namespace brevik
