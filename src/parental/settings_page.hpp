// The buttons of the settings page: the language, and the two sound switches.
#pragma once

#include "ui/buttons.hpp"

namespace brevik {

/// A push button of a page. Pages come and go within a room, so it stays where its page puts it.
class PageButton : public obj_btn {
 public:
  PageButton() { adaptive = false; }
};

class obj_pc_btn_lang : public PageButton {
  void create() override;
  void pressed() override;
  void activate() override;
};

/// Shows the picture of its setting's value.
class SoundSwitch : public PageButton {
 public:
  void refresh();

 protected:
  SoundSwitch(std::string_view settingKey, const bool& setting) : key(settingKey), on(setting) {}
  /// Shows, saves and reports a new value.
  void changed();

 private:
  void create() override { refresh(); }
  void pressed() override;

  std::string_view key;
  const bool& on;
};

/// Voices and effects. The background music goes off and on with them.
class obj_btn_pc_music : public SoundSwitch {
 public:
  obj_btn_pc_music();

 private:
  void activate() override;
};

/// The background music.
class obj_btn_pc_sound : public SoundSwitch {
 public:
  obj_btn_pc_sound();

 private:
  void activate() override;
};

}  // namespace brevik
