// Interstitial adverts between levels. Without a mediation host in the config file none is ever loaded.
#pragma once

#include "engine/world/object.hpp"

namespace brevik {

/// Shows an advert if the ads switch is on and one is ready.
void requestInterstitial();

/// One advert over the whole screen. The game stands still until its cross is tapped, the back key is pressed, or
/// its time is up.
class Interstitial : public Object {
 public:
  static constexpr Frames kLongestShow = seconds(30);

  Interstitial(const Picture& advert, Callback closed);

  void create() override;
  void beginStep() override;
  void backKey() override { destroy(); }
  void removed() override { onClosed(); }
  void draw(Canvas&) override {}
  void drawPass(Pass pass, Canvas& canvas) override;

  Vec2 closeButton() const;

 private:
  Callback onClosed;
  Picture cross;
  Timer timeUp{this, &Object::destroy};
};

/// The mediation layer: asks its endpoint which units have an advert, and fetches the first that does.
class AdvertSource : public Object {
 public:
  AdvertSource() { lasting = true; }

  void registerUnit(std::string id, std::string name) { units.push_back({std::move(id), std::move(name)}); }
  /// The endpoint's answer is used for `keepSeconds`.
  void setEndpoint(std::string url, int keepSeconds);
  /// Ends in `onLoad`, in a later frame.
  void load();
  void show();
  void notice(const Notice& notice) override;

  bool loaded() const { return bool(advert); }

  Callback onLoad;
  Callback onClosed;

 private:
  struct Unit {
    std::string id;
    std::string name;
  };

  void tryNextUnit();

  std::vector<Unit> units;
  std::string endpoint;
  Frames keepFor = 0;
  Timer answerFresh{this};
  std::map<std::string, std::string> pictures;  ///< addresses by unit id, as the endpoint gave them
  std::optional<int> endpointRequest;
  std::optional<int> pictureRequest;
  size_t nextUnit = 0;
  Picture advert;
};

/// Decides when an advert is loaded, and whether one may be shown.
class mediation : public Object {
 public:
  mediation() { lasting = true; }

  void create() override;
  void showIfAllowed();

  bool time_inter = true;  ///< the cool-down after the last advert is over
  bool int_load = false;   ///< one is ready

 private:
  void loadIfNeeded();
  void closed();

  Ref<AdvertSource> source;
  Timer loadDelay{this, &mediation::loadIfNeeded};
  Timer coolDown{this, [this] { time_inter = true; }};
};

/// A picture that came from a server; nothing when it is no PNG, or larger than `largestSide` pixels.
std::optional<Image> readDownloadedImage(std::string_view file, int largestSide);

}  // namespace brevik
