/*
 * Opens the wizard when a new player is being added, and otherwise goes straight on with the
 * standard profile.
 */
#include "course/entry_room.hpp"

#include "core/hooks.hpp"
#include "course/profiles.hpp"
#include "text/language_screen.hpp"

namespace brevik {

void obj_menu_control::create() {
  spawn<obj_menu_back>(roomCentre());
  shared().addNewPlayer ? hooks().openWizard() : useStandardProfile();
}

void obj_menu_control::useStandardProfile() { standat_acc(); }

}  // namespace brevik
