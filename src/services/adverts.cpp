/*
 * Fetches full-screen adverts, shows them one at a time and keeps them apart in time. A timer in
 * mediation sets off AdvertSource, which asks the endpoint for its offers and then downloads
 * pictures until one decodes. Both answers come back through notice(), matched by request number,
 * and onLoad copies the outcome into int_load. showIfAllowed() hands the picture to an
 * Interstitial, and the end of that object leads through onClosed to closed(), which starts the
 * timers for the next round.
 */
#include "services/adverts.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/shared.hpp"
#include "core/sprites.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/events.hpp"
#include "engine/services.hpp"
#include "engine/store/files.hpp"
#include "engine/world/world.hpp"

namespace brevik {
namespace {

// One file serves every download. That works because load() starts nothing while a request is
// under way, and notice() removes the file before the next one is asked for.
constexpr std::string_view kAdvertFile = "adverts/next.png";
constexpr int kLargestAdvert = 2048;
constexpr float kCloseReach = 56;
constexpr Frames kBetweenAdverts = seconds(30);
constexpr Frames kBeforeLoad = seconds(2);

/// The answer is {"units": [{"id": ..., "picture": address}]}.
std::map<std::string, std::string> parseUnits(const std::string& answer) {
  // Text that is no JSON yields an empty map instead of an exception, and entries without both
  // strings are passed over. If an id comes twice, the later picture wins.
  std::map<std::string, std::string> pictures;
  const auto json = nlohmann::json::parse(answer, nullptr, false);
  if (!json.contains("units")) return pictures;
  for (const auto& unit : json["units"]) {
    const auto has = [&unit](const char* key) { return unit.contains(key) && unit[key].is_string(); };
    if (has("id") && has("picture")) pictures[unit["id"]] = unit["picture"];
  }
  return pictures;
}

}  // namespace

std::optional<Image> readDownloadedImage(std::string_view file, int largestSide) {
  const std::string bytes = files().read(file).value_or("");
  const auto info = inspectPng(bytes);
  // The size is checked before decoding, so a picture 2049 pixels wide is refused undecoded when
  // the limit is 2048. An image here also implies that info is set, which the copy of width and
  // height below relies on.
  auto image = info && std::max(info->width, info->height) <= largestSide ? decodePng(bytes) : std::nullopt;
  if (!image) {
    emit(Event::Kind::Log, fmt::format("Cannot read the picture {}", file));
    return {};
  }
  // What the file says of its own layout is not to be trusted.
  static_cast<ImageInfo&>(*image) = {.width = info->width, .height = info->height};
  return image;
}

void requestInterstitial() {
  auto* controller = first<mediation>();
  if (!shared().ad || !controller) return;
  emit(Event::Kind::Service, "interstitial", "request");
  controller->showIfAllowed();
}

Interstitial::Interstitial(const Picture& advert, Callback closed) : onClosed(std::move(closed)) {
  setPicture(advert);
  lasting = true;
}

// The cross, the back key and this timer all end in destroy(), so removed() is the one place that
// reports the closing.
void Interstitial::create() {
  cross = builtinSprite("spr_btnClose");
  world().pauseFor(*this);
  timeUp.start(kLongestShow);
}

Vec2 Interstitial::closeButton() const { return {view().right - 56, view().top + 56}; }

void Interstitial::beginStep() {
  // A window that comes back from being minimised lets the sound go on.
  mixer().pauseAll();
  // The reach is a circle: a press 30 across and 40 down from the cross is 50 away and closes, one
  // 40 by 40 away is about 56.6 and does not.
  for (int finger = 0; finger < Input::kFingers; ++finger) {
    if (input().pressed(finger) && distance(input().position(finger), closeButton()) < kCloseReach) destroy();
  }
}

void Interstitial::drawPass(Pass pass, Canvas& canvas) {
  if (pass != Pass::After) return;
  canvas.fill(Color::hex(0x33262B));
  // The smaller ratio keeps the whole picture in view: 640 by 480 in a view of 1280 by 720 gives 2
  // and 1.5, so it is drawn at 1.5 with bars at the sides.
  const float fit = std::min(view().width() / picture().width(), view().height() / picture().height());
  canvas.draw(picture(), view().centre(), {.scale = both(fit)});
  canvas.draw(cross, closeButton());
}

void AdvertSource::setEndpoint(std::string url, int keepSeconds) {
  endpoint = std::move(url);
  keepFor = seconds(keepSeconds);
}

void AdvertSource::load() {
  if (endpoint.empty() || endpointRequest || pictureRequest) return;
  nextUnit = 0;
  // While the last answer is fresh its addresses are used again, starting from the first unit, and
  // the endpoint is not asked.
  if (answerFresh.running()) return tryNextUnit();
  endpointRequest = services().web->getText(endpoint);
}

// Units are tried in the order they were registered. nextUnit moves on at the lookup, so during a
// download it is already one past the unit being fetched. When none is left, onLoad still runs,
// with loaded() false.
void AdvertSource::tryNextUnit() {
  while (nextUnit < units.size()) {
    const auto offer = pictures.find(units[nextUnit++].id);
    if (offer == pictures.end()) continue;
    pictureRequest = services().web->getFile(offer->second, kAdvertFile);
    return;
  }
  emit(Event::Kind::Service, "interstitial_load", "none");
  onLoad();
}

void AdvertSource::notice(const Notice& notice) {
  if (notice.kind != Notice::Kind::Web) return;
  const bool done = notice.data.integer("status") == 0;
  // An optional without a value equals no number, so answers to other requests match neither
  // branch.
  if (notice.data.integer("id") == endpointRequest) {
    endpointRequest.reset();
    pictures = parseUnits(notice.data.text("result"));
    // An answer with no usable unit is not kept, so the next load() asks the endpoint again.
    if (!pictures.empty()) answerFresh.start(keepFor);
    tryNextUnit();
  } else if (notice.data.integer("id") == pictureRequest) {
    // Cleared before tryNextUnit(), which may store the number of a new request here.
    pictureRequest.reset();
    const auto image = done ? readDownloadedImage(kAdvertFile, kLargestAdvert) : std::nullopt;
    files().remove(kAdvertFile);
    if (!image) return tryNextUnit();
    advert = makePicture(*image);
    emit(Event::Kind::Service, "interstitial_load", units[nextUnit - 1].name);
    onLoad();
  }
}

void AdvertSource::show() {
  // With nothing to show, closing is reported at once, because the caller has already paused the
  // sound and closed() is what resumes it.
  if (!advert) return onClosed();
  emit(Event::Kind::Service, "interstitial_show");
  spawn<Interstitial>({}, std::exchange(advert, {}), onClosed);
}

void mediation::create() {
  if (build() == Build::Ios) return destroy();
  source = spawn<AdvertSource>();
  source->onLoad = {this, [this] { int_load = source->loaded(); }};
  source->onClosed = {this, &mediation::closed};
  // The order of registration is the order of preference, with the "external" unit as the last
  // resort.
  for (const std::string name : {"high", "med", "low"}) source->registerUnit(config().text("ad_unit_" + name), name);
  source->registerUnit("external", "own");
  if (const std::string host = config().text("mediation_host"); !host.empty()) {
    source->setEndpoint(fmt::format("https://{}/mediation", host), 900);
  }
  loadDelay.start(kBetweenAdverts);
}

void mediation::loadIfNeeded() {
  if (!int_load) source->load();
}

void mediation::showIfAllowed() {
  if (!time_inter || any<Interstitial>()) return;
  // This request goes without an advert, but it sets off a load so that a later one may find it
  // ready.
  if (!int_load) return loadDelay.start(kBeforeLoad);
  mixer().pauseAll();
  source->show();
}

// Loading starts after 2 seconds while the cool-down takes 30, so the next advert has time to
// arrive before it may be shown.
void mediation::closed() {
  emit(Event::Kind::Service, "interstitial_closed");
  mixer().pauseAll(false);
  time_inter = int_load = false;
  loadDelay.start(kBeforeLoad);
  coolDown.start(kBetweenAdverts);
}

}  // namespace brevik
