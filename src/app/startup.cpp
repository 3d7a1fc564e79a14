/*
 * Fills the shared state at the start of a run and later chooses the first room the player sees.
 * openStartRoom sets the state and then spawns the splash, which leads to rm_check_lang, where
 * routePlayer reads what was set.
 */
#include "app/startup.hpp"

#include "app/splash.hpp"
#include "core/log.hpp"
#include "core/room_change.hpp"
#include "core/settings.hpp"
#include "core/touch.hpp"
#include "course/profiles.hpp"
#include "engine/input/dialogs.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"
#include "services/hub.hpp"

namespace brevik {
namespace {

constexpr int kProfileReads = 3;

void checkVoicePack(Shared& state) {
  // English needs no pack check, and without a language there is nothing to ask about.
  if (state.locale == kNoLanguage || state.locale == "en") return;
  const std::string answer = services().packs->check("sound/" + state.locale);
  dlog("use_rasc rs = " + answer);
  state.show_lang_sel = answer != Packs::kReady;
  // An answer that is not a JSON object becomes an empty record, so auto_download is false; {"r":
  // "not_ready"} makes it true.
  state.auto_download = Record::fromJson(answer).value_or(Record()).text("r") == "not_ready";
}

void unlockLevels(Shared& state) {
  dialogs().showMessage("LVLS are unlocked");
  if (state.profile) unlockAllLevels(*state.profile);
}

}  // namespace

void startupSet(int dataVersion) {
  Shared& state = shared();
  dlog("Start");
  services().analytics1->start(config().text("analytics1_app_id"), config().text("analytics1_secret_key"));
  checkDataVersion(dataVersion);
  seedFromClock();
  state.BASE_SCALE = build() == Build::Hd ? 0.5f : 1;
  readSettings();
  checkVoicePack(state);

  state.parent = Record::load(kParentFile).value_or(Record());
  // The parent record names the player, so it must be loaded first.
  state.profile = loadProfile(state.parent.text("player"), kProfileReads);
  // Comes before saveProfile below, so the unlocked levels are saved too.
  if (build() == Build::Desktop) unlockLevels(state);
  state.help_timer = firstRun() ? 6 : 9;
  state.show_hi = state.runCount != 2;
  if (!state.profile) return;
  upgrade_ver();
  saveProfile();
}

void openStartRoom() {
  // The pool is spawned first because its upd is the data version to check. The splash comes
  // after, as it draws in the shared locale.
  startupSet(spawn<obj_mtPool>().upd);
  spawn<obj_startLoader>(roomCentre());
  spawn<AppHub>({1, 1});
}

void routePlayer() {
  Shared& state = shared();
  // The order matters: a missing player comes before a missing language, and both before a profile
  // that failed to load.
  if (!state.parent.has("player")) {
    dlog("New profile will be");
    state.initLangRoomShow = true;
    room_goto_f(Room::rm_langsel);
  } else if (state.locale == kNoLanguage || state.show_lang_sel) {
    dlog("dont new profile");
    room_goto_f(Room::rm_langsel);
  } else if (!state.profile) {
    standat_acc();
  } else {
    room_goto_f(Room::rm_menu_game);
  }
}

}  // namespace brevik
