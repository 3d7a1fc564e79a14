/*
 * Shows a grid of language buttons and leaves the screen once a language is ready to use. A tap
 * goes from the button to lang_pellan::choose, which either leaves at once or starts a pack
 * download; a started download removes the grid, and its end arrives through notice, which leaves
 * or rebuilds the grid. A timer refreshes the offered list and the buttons' online flag. The
 * shared locale, show_lang_sel and initLangRoomShow decide whether the back button may leave and
 * which room comes next.
 */
#include "text/language_screen.hpp"

#include "core/drawing.hpp"
#include "core/hooks.hpp"
#include "core/log.hpp"
#include "core/room_change.hpp"
#include "core/settings.hpp"
#include "core/shaders.hpp"
#include "core/shared.hpp"
#include "core/sprites.hpp"
#include "engine/device.hpp"
#include "engine/services.hpp"
#include "engine/store/files.hpp"

namespace brevik {
namespace {

constexpr int kRows = 5;
constexpr Color kGlow{255, 255, 0};
constexpr Frames kNetworkCheck = seconds(5);

bool isReady(const std::string& code) { return code == "en" || services().packs->ready("sound/" + code); }
std::vector<std::string> offeredLanguages() {
  std::vector<std::string> codes = services().packs->list("./sound/");
  std::erase_if(codes, [](const std::string& code) { return !isLanguageCode(code) || code == kNoLanguage; });
  // English needs no pack, so the pack list need not name it; if it does, buildGrid drops the
  // repeat.
  codes.emplace_back("en");
  return codes;
}

bool mustChoose() { return shared().locale == kNoLanguage || shared().show_lang_sel; }

}  // namespace

void openLanguageScreen() {
  spawn<obj_menu_back>(roomCentre());
  spawn<lang_pellan>();
  spawn<obj_btn_loc_back>(kHomeButtonPlace);
}

Picture languageButtonPicture(std::string_view code, bool selected) {
  const std::string name = fmt::format("spr_btn_lang{}_{}", selected ? "p" : "", code);
  const std::string file = fmt::format("{}spr_lang_{}{}.png", seasonal("lang/"), code, selected ? "_tap" : "");
  // A sprite already loaded, or a missing file, ends in findSprite, whose answer may be empty; a
  // load happens only for an existing file without a sprite.
  return findSprite(name) || !files().exists("sd/" + file) ? findSprite(name) : loadSprite(name, file);
}

obj_menu_back::obj_menu_back() : Scenery(loadSprite("spr_menu_back", "menu/spr_bg_language.png"), kBackgroundDepth) {}

void lang_pellan::create() {
  lang_list = offeredLanguages();
  buildGrid();
  // Comes after buildGrid, because fetch removes the buttons when a download starts; if none
  // starts, the grid stays in place.
  if (shared().auto_download && !isReady(shared().locale)) fetch(shared().locale);
  networkCheck.start(kNetworkCheck);
}

void lang_pellan::buildGrid() {
  const bool chosen = shared().locale != kNoLanguage;
  const std::string suggested = chosen ? shared().locale : device().language;
  std::vector<std::string> order = lang_list;
  // Ready languages come first, each group in its old order. The suggested one is then put in
  // front and may stand twice; the test in the loop skips the second.
  std::ranges::stable_partition(order, isReady);
  order.insert(order.begin(), chosen || std::ranges::count(lang_list, suggested) > 0 ? suggested : "en");

  destroyAll<obj_btn_lang>();
  for (const std::string& code : order) {
    if (any<obj_btn_lang>([&code](const obj_btn_lang& button) { return button.locale == code; })) continue;
    // Counts the buttons already placed, so skipped repeats leave no gaps. Columns fill downwards:
    // button 7 stands at 210 + 220 * 1 = 430 and 55 + 90 * 2 = 235.
    const int i = count<obj_btn_lang>();
    spawn<obj_btn_lang>({210 + 220 * (i / kRows), 55 + 90 * (i % kRows)}, code, code == suggested);
  }
}

void lang_pellan::checkNetwork() {
  // A slow server's list may come after the screen has opened. A grid in use is left alone.
  const bool inUse = progress.load || any<obj_btn_lang>([](const obj_btn_lang& button) { return button.down; });
  if (auto offered = offeredLanguages(); offered != lang_list && !inUse) {
    lang_list = std::move(offered);
    buildGrid();
    for (auto& button : all<obj_btn_lang>()) button.roomStart();
  }
  const bool online = services().store->online();
  for (auto& button : all<obj_btn_lang>()) button.online = online;
  networkCheck.start(kNetworkCheck);
}

bool lang_pellan::fetch(const std::string& code) {
  if (!progress.start("sound/" + code)) return false;
  pending_loc = code;
  destroyAll<obj_btn_lang>();
  return true;
}

void lang_pellan::choose(const std::string& code, bool ready) {
  if (ready) return leaveWith(code, false);
  if (!services().store->online() || !fetch(code)) showNoInternet();
}

void lang_pellan::cancelDownload() {
  services().packs->cancel();
  // A started download had removed the grid, so only then is it rebuilt; progress is emptied in
  // the same step.
  if (std::exchange(progress, {}).load) buildGrid();
}

void lang_pellan::notice(const Notice& notice) {
  const auto ended = progress.hear(notice);
  if (ended == PackDownload::End::Complete) {
    leaveWith(pending_loc, std::exchange(shared().auto_download, false));
  } else if (ended == PackDownload::End::Failed) {
    showNoInternet();
    buildGrid();
  }
}

void lang_pellan::leaveWith(std::string code, bool toMenu) {
  Shared& state = shared();
  state.show_lang_sel = false;
  // Saved before the move below, after which code can no longer be relied on. It is a by-value
  // parameter, so the move leaves the caller's string alone.
  saveSetting("lang", code);
  state.locale = std::move(code);
  const bool backToParents = !toMenu && hooks().previousRoom() == Room::rm_parental;
  room_goto_f(std::exchange(state.initLangRoomShow, false) ? Room::rm_menu
              : backToParents                              ? Room::rm_parental
                                                           : Room::rm_menu_game);
}

void obj_btn_lang::create() {
  const bool is_sel = locale == shared().locale;
  const Picture own = languageButtonPicture(locale, is_sel);
  labelled = bool(own);
  setPicture(own ? own : languageButtonPicture("U1", is_sel));
  obj_btn::create();
  depth = -1;
  is_ready = isReady(locale);
  online = services().store->online();
}

void obj_btn_lang::pressed() {
  obj_btn::pressed();
  dlog("choose_lang");
  hooks().languageTapped(locale);
}

void obj_btn_lang::activate() {
  if (auto* screen = first<lang_pellan>()) screen->choose(locale, is_ready);
}

void obj_btn_lang::draw(Canvas& canvas) {
  if (is_hl) {
    hl_alpha = std::fmod(hl_alpha + 0.06f, 2.f);
    const auto flat = canvas.use(shd_colf);
    for (const Vec2 offset : {Vec2{4, 4}, {4, -4}, {-4, 4}, {-4, -4}}) {
      // The phase runs from 0 to 2 and the opacity is its distance from 1: full at 0, none at 1,
      // nearly full again before 2. Four tinted copies, each shifted diagonally by 4, lie under
      // the button.
      drawSelf(canvas, pos + offset, {.scale = scale, .tint = kGlow, .alpha = std::abs(hl_alpha - 1)});
    }
  }
  const bool reachable = is_ready || online;
  {
    // The block ends the grey effect before the label and the marks are drawn.
    const auto greyed = canvas.use(Effect{reachable ? nullptr : &shd_desaturateL});
    drawSelf(canvas);
  }
  if (!labelled) canvas.text(locale, pos, {.size = 28}, {.scale = scale, .tint = Color::hex(0x4A3A3A)});
  if (!reachable) {
    canvas.draw(sprite("spr_no_wifi"), pos, {.scale = scale * 0.6f, .alpha = 0.8f});
  } else if (!is_ready) {
    canvas.draw(sprite("spr_lang_dl"), pos + Vec2{75 * scale.x, 0}, {.scale = scale});
  }
}

void obj_btn_loc_back::create() {
  setPicture(builtinSprite("spr_btnBack"));
  obj_btn::create();
  // A button that could do nothing is not shown.
  visible = !mustChoose();
}

void obj_btn_loc_back::backKey() {
  if (!any<obj_internet_fail_bg>()) activate();
}

void obj_btn_loc_back::activate() {
  // The back key comes here too, without a look at visible, so the test is made again.
  if (mustChoose()) return;
  for (auto& screen : all<lang_pellan>()) screen.cancelDownload();
  // While initLangRoomShow is set, going back only stops a download and the screen stays.
  if (!shared().initLangRoomShow) room_goto_f(Room::rm_parental);
}

}  // namespace brevik
