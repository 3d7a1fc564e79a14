// Choose a language: one button for each, and a voice pack to fetch first for all but English.
#pragma once

#include "ui/backgrounds.hpp"
#include "ui/buttons.hpp"
#include "ui/no_internet.hpp"

namespace brevik {

void openLanguageScreen();

/// A language's button. One that the room's manifest lacks is loaded now; empty when there is no such picture.
Picture languageButtonPicture(std::string_view code, bool selected = false);

/// The backdrop of the language screen and the entry room.
class obj_menu_back : public Scenery {
 public:
  obj_menu_back();
};

class lang_pellan : public Object {
 public:
  void create() override;
  void notice(const Notice& notice) override;
  void draw(Canvas& canvas) override { progress.draw(canvas); }

  /// Takes a ready language, or fetches one that is not.
  void choose(const std::string& code, bool ready);
  void cancelDownload();

  std::vector<std::string> lang_list;
  std::string pending_loc;  ///< being fetched
  PackDownload progress;

 private:
  void buildGrid();
  bool fetch(const std::string& code);
  void leaveWith(std::string code, bool toMenu);
  void checkNetwork();

  Timer networkCheck{this, &lang_pellan::checkNetwork};
};

class obj_btn_lang : public obj_btn {
 public:
  obj_btn_lang(std::string code, bool suggested) : locale(std::move(code)), is_hl(suggested) {}

  void create() override;
  void pressed() override;
  void activate() override;
  void draw(Canvas& canvas) override;

  const std::string locale;
  const bool is_hl;  ///< the suggested language, which glows
  bool is_ready = false;
  bool online = true;

 private:
  bool labelled = true;  ///< its picture has the language's name
  float hl_alpha = 0;    ///< phase of the glow, 0 to 2
};

class obj_btn_loc_back : public obj_btn {
 public:
  void create() override;
  void backKey() override;
  void activate() override;
};

}  // namespace brevik
