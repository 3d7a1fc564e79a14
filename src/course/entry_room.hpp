// The entry room, where a profile is made: the standard one at once, or another by the wizard.
#pragma once

#include "engine/world/object.hpp"

namespace brevik {

class obj_menu_control : public Object {
  void create() override;
};

}  // namespace brevik
