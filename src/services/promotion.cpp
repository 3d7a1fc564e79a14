/*
 * Runs a chain of steps, each started by the one before: a creator waits a second and spawns one
 * controller, which fetches a list of apps, then the missing icons one by one, and then picks an
 * app that the device lacks. The pick leads to a banner, and the banner's removal calls back to
 * the controller, which schedules the next pick. The list text and the icons are kept as files, so
 * an unchanged list can use the icons already there.
 */
#include "services/promotion.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/hooks.hpp"
#include "core/settings.hpp"
#include "core/shared.hpp"
#include "core/sprites.hpp"
#include "engine/events.hpp"
#include "engine/services.hpp"
#include "engine/store/files.hpp"
#include "services/adverts.hpp"

namespace brevik {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kCacheFile = "velta/velta.json";
constexpr std::string_view kIconFolder = "velta/icons";
constexpr size_t kMostApps = 32;
constexpr int kLargestIcon = 1024;
constexpr float kIconWidth = 265;
constexpr double kLongestWait = 86400;

struct PromotionRun {
  bool started = false;
};

std::string iconFile(size_t index) { return fmt::format("{}/{}.png", kIconFolder, index); }

std::string textOf(const Json& object, const char* key) {
  return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

/// Seconds, given as a number or as a text. A wait of none is still one frame: a timer at 0 never fires.
Frames waitOf(const Json& reply, const char* key) {
  const double count =
      reply.contains(key) && reply[key].is_number() ? reply[key].get<double>() : f_real(textOf(reply, key));
  // Clamped before the conversion, since a double beyond the range of the integer Frames must not
  // be converted: 1e12 seconds becomes 86400, and -5 becomes 0 and then one frame.
  return std::max(1, Frames(std::clamp(count, 0.0, kLongestWait) * kFramesPerSecond));
}

/// Clears every pixel of the colour of the bottom-left one.
void removeBackground(Image& image) {
  const auto corner = image.pixels.end() - std::ptrdiff_t(image.width) * 4;
  // A copy, because the loop clears the corner pixel itself and then still compares the rest of
  // the bottom row. All four channels must match exactly.
  const std::array<uint8_t, 4> background{corner[0], corner[1], corner[2], corner[3]};
  for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4) {
    if (std::equal(background.begin(), background.end(), pixel)) std::fill_n(pixel, 4, 0);
  }
}

}  // namespace

std::string extact_bundle(std::string_view link) {
  if (const size_t id = link.find("=com"); id != std::string_view::npos) link.remove_prefix(id + 1);
  return std::string(link.substr(0, link.find('&')));
}

void obj_Velta_creator::create() {
  if (build() == Build::Ios || runState<PromotionRun>().started) return destroy();
  delay.start(seconds(1));
}

void obj_Velta_creator::startPromotion() {
  // Set here and not in create, so a creator that goes before its second is over leaves the
  // promotion to be started by a later one.
  runState<PromotionRun>().started = true;
  spawn<obj_Velta>();
  destroy();
}

void obj_Velta::create() {
  prom_js = files().read(kCacheFile).value_or("");
  if (const std::string host = config().text("promotion_host"); !host.empty()) {
    listRequest = services().web->getText(fmt::format("https://{}/get_promo.php?name=com.tunzel.brevik", host));
  }
}

void obj_Velta::notice(const Notice& notice) {
  if (notice.kind != Notice::Kind::Web || notice.data.integer("status") != 0) return;
  if (notice.data.integer("id") == listRequest) {
    takeReply(notice.data.text("result"));
  } else if (notice.data.integer("id") == iconRequest) {
    checkIcons();
  }
}

void obj_Velta::takeReply(const std::string& text) {
  const Json reply = Json::parse(text, nullptr, false);
  if (!reply.is_object() || reply.contains("err")) return;
  // Icon files are named by their place in the list, so a changed list makes them stale: 0.png may
  // now belong to another app. They are removed before checkIcons looks for them.
  if (std::exchange(prom_js, text) != text) {
    for (const std::string& icon : files().list(kIconFolder)) files().remove(fmt::format("{}/{}", kIconFolder, icon));
    files().write(kCacheFile, prom_js);
  }
  time = waitOf(reply, "sec");
  pause = waitOf(reply, "pause");
  if (reply.contains("ads") && reply["ads"].is_array()) {
    for (const Json& app : reply["ads"]) {
      if (apps.size() < kMostApps) apps.push_back({textOf(app, "link"), textOf(app, "img")});
    }
  }
  checkIcons();
}

void obj_Velta::checkIcons() {
  if (apps.empty()) return destroy();
  // Asks for the first missing icon only; its notice leads back here for the next. With 0.png and
  // 2.png present out of three, 1.png is fetched, and the following call starts the pick.
  for (size_t i = 0; i < apps.size(); ++i) {
    if (files().exists(iconFile(i))) continue;
    iconRequest = services().web->getFile(apps[i].img, iconFile(i));
    return;
  }
  pick.start(pause);
}

void obj_Velta::pickApp() {
  for (size_t tries = 0; tries < apps.size(); ++tries) {
    // Steps on before it tests, so the app picked last is tried last: from 1 of three, the order
    // is 2, 0, 1.
    icon_numb = (icon_numb + 1) % apps.size();
    if (!services().store->isInstalled(extact_bundle(apps[icon_numb].link))) return show.start(seconds(1));
  }
  destroyAll<obj_velta_obj>();
  destroy();
}

void obj_Velta::showBanner() {
  if (!shared().ad) return;
  if (currentRoom() != Room::rm_menu_map || world().leaving()) return show.start(seconds(1));
  if (!any<obj_velta_obj>() && services().store->online()) spawn<obj_velta_obj>({}, *this);
}

void obj_Velta::bannerGone() {
  pick.start(seconds(5));
  pref = !pref;
}

void obj_velta_obj::create() {
  if (!services().store->online() || !shared().ad || hooks().sayingGoodBye() || any<obj_scrblock>()) return destroy();
  onRight = controller->pref;
  setPicture(builtinSprite(onRight ? "promo" : "promo1"));
  depth = -18;
  scale = both(0.75f);
  play("0_action_0");
  stay.start(controller->time);
  // The place depends on onRight, the picture and the scale, so it is worked out after them.
  keepToEdge();
  assign_icon(iconFile(controller->icon_numb));
}

void obj_velta_obj::assign_icon(std::string_view file) {
  auto image = readDownloadedImage(file, kLargestIcon);
  if (!image) {
    // What came was no picture. Without the file, the next run fetches it again.
    files().remove(file);
    return destroy();
  }
  removeBackground(*image);
  const Picture icon = makePicture(*image);
  icon.setOrigin({});
  attach("icon", icon, {}, both(kIconWidth / icon.width()));
  emit(Event::Kind::Service, "banner", fmt::format("{} {}", controller->icon_numb, onRight ? "right" : "left"));
}

// The banner stands on the bottom edge of what is seen: our rooms are lower than the screen at 16:9 and taller screens,
// and at the room's own bottom it would float above the edge.
void obj_velta_obj::keepToEdge() {
  pos = {view().left + (onRight ? roomSize().x / 2 + 360 : picture().width() * scale.x / 2 + 55), view().bottom};
}

void obj_velta_obj::endStep() { keepToEdge(); }

void obj_velta_obj::animationEnd(std::string_view ended) {
  if (ended == "0_action_0") play("0_action_0_");
  // The stay is looked at only when the middle animation ends, so a banner whose time is up
  // finishes that pass before it leaves.
  if (ended == "0_action_0_" && !stay.running()) play("0_action_1");
  if (ended == "0_action_1") destroy();
}

void obj_velta_obj::pressed() {
  if (hooks().gateOpen() || !controller) return;
  services().store->openLink(controller->apps[controller->icon_numb].link);
  destroy();
}

void obj_velta_obj::removed() {
  if (controller) controller->bannerGone();
}

}  // namespace brevik
