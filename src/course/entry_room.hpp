// The entry room, where a profile is made: the standard one at once, or another by the wizard.
#pragma once

#include "engine/world/object.hpp"

namespace brevik {

class obj_menu_control : public Object {
 public:
  /// Goes on with the standard profile, whatever the room was opened for.
  void useStandardProfile();

 private:
  void create() override;
};

}  // namespace brevik
