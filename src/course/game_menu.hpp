// The home screen: a landscape with one button for each course, mills, and friends out for a walk.
#pragma once

#include "core/manifest.hpp"
#include "core/shared.hpp"
#include "ui/backgrounds.hpp"
#include "ui/no_internet.hpp"

namespace brevik {

/// What the home screen's things read as they are made, so that the room change unpacks it beside the manifest.
Manifest gameMenuPictures();

class menu_game_control : public Object {
  void create() override;
  void backKey() override;
  void roomEnd() override;
  void placeDecorations();
  void placeButtons();
  void greet();
  void livenButton();
  void sendWalker();

  std::vector<int> list;  ///< the buttons that came alive lately
  int cnt = 0;            ///< walkers sent after the fox
  Timer greeting{this, &menu_game_control::greet};
  Timer nextButton{this, &menu_game_control::livenButton};
  Timer nextWalker{this, &menu_game_control::sendWalker};
};

class obj_map_btn : public mtObj {
 public:
  explicit obj_map_btn(Course course) : ind(course) {}
  /// Plays its action twice, with a rest between.
  void liven();

  const Course ind;
  bool download = true;  ///< what the course needs is on the device

 private:
  void create() override;
  void pressed() override;
  void step() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;
  void checkPack();
  void openCourse();

  bool md = false;     ///< shrinking under a press
  bool press = false;  ///< acts once it has grown back
  bool bol = false;    ///< one more action is to come
  Picture downloadSign;
  Timer packCheck{this, &obj_map_btn::checkPack};
};

/// A decoration of the landscape.
class obj_map_objects : public Scenery {
 public:
  using Scenery::Scenery;
};

class obj_map_confetti : public Scenery {
 public:
  using Scenery::Scenery;
  void animationEnd(std::string_view) override { destroy(); }
  /// It stands in front of everything, so while a dialog or the fox's window covers the menu it waits unseen.
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  bool covered() const;
};

/// Fetches the numbers pack behind a blocker, and then opens the course.
class obj_content : public Object {
  void create() override;
  void notice(const Notice& notice) override;
  void draw(Canvas& canvas) override;
  void removed() override;
  void fail();

  PackDownload progress;
};

}  // namespace brevik
