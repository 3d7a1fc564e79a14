// Cross-promotion: a banner on the course map shows another of our apps that the device does not have.
#pragma once

#include "core/touch.hpp"

namespace brevik {

/// The package id in a store link: "...?id=com.a.b&hl=en" gives "com.a.b".
std::string extact_bundle(std::string_view link);

/// Stands in the course map, and starts the promotion after a second.
class obj_Velta_creator : public Object {
 public:
  void create() override;

 private:
  void startPromotion();
  Timer delay{this, &obj_Velta_creator::startPromotion};
};

/// Fetches the list of apps and their icons once, and then picks one banner after another.
class obj_Velta : public Object {
 public:
  struct App {
    std::string link;
    std::string img;
  };

  obj_Velta() { lasting = true; }

  void create() override;
  void notice(const Notice& notice) override;
  void bannerGone();

  std::string prom_js;    ///< the last good reply
  std::vector<App> apps;  ///< its "ads"
  size_t icon_numb = 0;   ///< the app being promoted
  Frames time = 0;        ///< how long a banner stays
  Frames pause = 0;       ///< before the first pick
  bool pref = false;      ///< the next banner comes on the right

 private:
  void takeReply(const std::string& reply);
  void checkIcons();
  void pickApp();
  void showBanner();

  std::optional<int> listRequest;
  std::optional<int> iconRequest;
  Timer pick{this, &obj_Velta::pickApp};
  Timer show{this, &obj_Velta::showBanner};
};

class obj_velta_obj : public mtObj {
 public:
  explicit obj_velta_obj(obj_Velta& owner) : controller(owner) {}

  void create() override;
  void endStep() override;
  void animationEnd(std::string_view ended) override;
  void pressed() override;
  void roomEnd() override { destroy(); }
  void removed() override;

 private:
  void assign_icon(std::string_view file);
  void keepToEdge();

  Ref<obj_Velta> controller;
  Timer stay{this};
  bool onRight = false;
};

}  // namespace brevik
