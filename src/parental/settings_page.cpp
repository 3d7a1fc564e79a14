/*
 * Turns presses on the settings page into saved settings, analytics events and a change in what is
 * heard. The sound switches read the shared settings through references, and a change made by
 * either ends in changed(), which redraws them all, since one switch may alter the other's value.
 */
#include "parental/settings_page.hpp"

#include <fmt/core.h>

#include "audio/sounds.hpp"
#include "core/room_change.hpp"
#include "core/settings.hpp"
#include "core/sprites.hpp"
#include "parental/area.hpp"
#include "parental/profile_strip.hpp"
#include "services/analytics.hpp"
#include "text/language_screen.hpp"

namespace brevik {
namespace {

constexpr std::string_view kSettingsEvent = "parent_corner+settings";

}  // namespace

void obj_pc_btn_lang::create() {
  const Picture own = languageButtonPicture(shared().locale);
  // A locale without a button picture of its own gets this one.
  setPicture(own ? own : languageButtonPicture("U1"));
  obj_btn::create();
}

void obj_pc_btn_lang::pressed() {
  obj_btn::pressed();
  ums_new_send_event(kSettingsEvent, "language", "tap");
}

void obj_pc_btn_lang::activate() { room_goto_f(Room::rm_langsel); }

void SoundSwitch::refresh() { setPicture(sprite(fmt::format("spr_{}_{}", key, on ? "on" : "off"))); }

void SoundSwitch::pressed() {
  // The fold rebuilds the page before this button's squash has ended, so the press would be lost with the button.
  const bool folds = collapseProfileStrip();
  obj_btn::pressed();
  if (!folds) return;
  down = false;
  activate();
}

void SoundSwitch::changed() {
  for (auto& button : all<SoundSwitch>()) button.refresh();
  // Only this switch's own key is saved here; a switch that alters a second setting has to save
  // that one itself.
  saveSetting(key, on ? "1" : "0");
  ums_new_send_event(kSettingsEvent, key, int(on));
}

obj_btn_pc_music::obj_btn_pc_music() : SoundSwitch("music", shared().music) {}

void obj_btn_pc_music::activate() {
  Shared& state = shared();
  // Both take the same value, so an earlier choice of voices without background music is not kept:
  // off and on again brings both back.
  state.sound = state.music = !state.music;
  if (!state.music) mixer().stopAll();
  saveSetting("sound", state.sound ? "1" : "0");
  changed();
}

obj_btn_pc_sound::obj_btn_pc_sound() : SoundSwitch("sound", shared().sound) {}

void obj_btn_pc_sound::activate() {
  Shared& state = shared();
  // This keeps the background music from being switched on while voices and effects are off.
  if (!state.music) return;
  state.sound = !state.sound;
  state.sound ? playAreaMusic() : mixer().stop(kAreaMusic);
  changed();
}

}  // namespace brevik
