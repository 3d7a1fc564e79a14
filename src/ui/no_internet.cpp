/*
 * Follows a pack's download and shows the dialog for a failed one. `start` asks the service and
 * sets `load`; while that is set, `hear` takes in the notices and `draw` shows the bar, until a
 * final status resets everything. The dialog is made of a panel, a cross and a blocker over the
 * room. Each way of closing it ends in the cross's `pressed`, which removes all three.
 */
#include "ui/no_internet.hpp"

#include "audio/sounds.hpp"
#include "core/log.hpp"
#include "core/shared.hpp"
#include "core/sprites.hpp"
#include "engine/services.hpp"

namespace brevik {
namespace {

/// The middle of the view: our rooms are 512 high, so the centre is a little higher than on a 576-high screen.
constexpr Vec2 kBarPlace{512, 256};

}  // namespace

// The answer is JSON, and only "start" in its "r" field counts as begun. An answer that does not
// parse becomes an empty record and so gives false. Assigning the whole struct also puts the byte
// counts back to their defaults, so no progress is left over from an earlier pack.
bool PackDownload::start(std::string_view pack) {
  const std::string answer = services().packs->download(pack);
  dlog("Download:" + answer);
  *this = {.load = Record::fromJson(answer).value_or(Record()).text("r") == "start"};
  return load;
}

// Gives `Complete` or `Failed` once per download: the reset clears `load`, so later notices give
// `NotYet` until the next `start`. `status` is a copy of its own and is still valid after the
// reset.
PackDownload::End PackDownload::hear(const Notice& notice) {
  if (!load || notice.data.text("id") != "remote_assets") return End::NotYet;
  const std::string status = notice.data.text("status");
  if (status == "download") {
    dl_size = notice.data.number("total_size");
    dl = notice.data.number("downloaded_size");
  }
  if (!isOneOf(status, "complete", "error")) return End::NotYet;
  *this = {};
  return status == "complete" ? End::Complete : End::Failed;
}

void PackDownload::draw(Canvas& canvas) const {
  if (!load) return;
  const Picture back = sprite("spr_lang_pb_back");
  const Picture bar = sprite("spr_lang_pb_bar");
  canvas.draw(back, kBarPlace);
  // The bar is cut to the share of the back's width that has arrived: 25 of 100 bytes on a back
  // 400 wide shows 100. A total of 0 gives an empty bar instead of a division by zero.
  canvas.drawPart(bar, Rect::at({}, {dl_size > 0 ? back.width() * dl / dl_size : 0, bar.height()}),
                  kBarPlace - bar.origin());
}

void showNoInternet() {
  if (!any<obj_internet_fail_bg>()) spawn<obj_internet_fail_bg>(roomCentre());
}

// The picture and depth are set first because the cross is placed and layered by them. On a panel
// of 520 by 300 it lands 200 to the right of the centre and 100 above it, at depth -10000.
void obj_internet_fail_bg::create() {
  setPicture(sprite("spr_internet_fail_bg"));
  depth = -9999;
  auto& cross = spawn<obj_internet_fail_close>(pos + picture().size() * Vec2{1 / 2.6, -1 / 3.0});
  cross.setPicture(sprite("spr_internet_fail_close_btn"));
  cross.depth = depth - 1;
  spawn<obj_scrblock>(pos, Callback{this, &obj_internet_fail_bg::close});
}

// Its touch area is its frame; a tap outside lands on the blocker.
void obj_internet_fail_bg::pressed() { dlog("NONE"); }

// The blocker and the back key's timer both come here. With the cross already gone, nothing
// happens, so closing twice is harmless.
void obj_internet_fail_bg::close() {
  if (auto* cross = first<obj_internet_fail_close>()) cross->pressed();
}

void obj_internet_fail_bg::draw(Canvas& canvas) {
  canvas.fill(kBlack, 0.6f);
  drawSelf(canvas);
  canvas.draw(sprite("spr_internet_fail_logo"), pos + Vec2{-20, -75}, {.scale = both(0.5f)});
  // Indonesian's picture goes by the language's older code.
  const Picture words = findSprite("spr_internet_fail_text_" + (shared().locale == "id" ? "in" : shared().locale));
  // A language without a picture of its own gets the English one.
  canvas.draw(words ? words : sprite("spr_internet_fail_text_en"), pos + Vec2{0, 80}, {.scale = both(0.5f)});
}

void obj_internet_fail_close::pressed() {
  snd(kClickSound);
  destroyAll<obj_internet_fail_bg, obj_internet_fail_close, obj_scrblock>();
}

}  // namespace brevik
