// The screens around the levels.
#include "course/game_menu.hpp"
#include "course/greeting.hpp"
#include "course/profiles.hpp"
#include "drive/scenario.hpp"
#include "parental/gate.hpp"
#include "text/language_screen.hpp"

namespace brevik {
namespace {

/// Lingers once in a room, so that a sheet shows it at rest.
bool looksAround(Player& player, Frames frames) {
  // The note is shared by all callers in a room, so there is one look per visit. If a dialog has
  // used it up, the language screen behind it gets no pause of its own.
  if (player.notes.has("looked")) return false;
  player.notes.set("looked", 1);
  player.wait(frames);
  return true;
}

bool closesDialog(Player& player) {
  const auto* cross = first<obj_internet_fail_close>();
  if (cross && !looksAround(player, 40)) player.tap(*cross);
  // Noted at first sight of the dialog, before it is closed, so that the room's moves choose
  // differently afterwards.
  if (cross) player.notes.set("refused", 1);
  // True even when it only lingered: callers must leave alone what lies behind an open dialog.
  // `givesHighFive` and `passesGate` report in the same way.
  return cross != nullptr;
}

bool givesHighFive(Player& player) {
  const auto* fox = first<HighFiveFox>();
  if (fox && fox->waitsForTap()) {
    player.wait(20);
    player.tap(roomCentre());
  }
  return fox != nullptr;
}

bool passesGate(Player& player) {
  const auto* answer = first<obj_btnCapt>([](const auto& button) { return button.val == button.tv; });
  if (answer && !looksAround(player, 20)) player.tap(*answer);
  return answer != nullptr;
}

const Moves language{Room::rm_langsel, [](Player& player) {
                       if (closesDialog(player) || looksAround(player, 40)) return;
                       const bool refused = player.notes.has("refused");
                       // Normally the highlighted language is taken. After a refusal it is one
                       // that is ready, and if neither is found, simply the first button.
                       const auto* own =
                           first<obj_btn_lang>([=](const auto& b) { return refused ? b.is_ready : b.is_hl; });
                       if (own || (own = first<obj_btn_lang>())) player.tap(*own);
                     }};

// The result is dropped here, as `Moves` keeps functions that return nothing; in the menu it stops
// the chain.
const Moves transition{Room::rm_trans, givesHighFive};

// The numbers course, whose pack may have to be fetched; without a network, the colours.
const Moves menu{
    Room::rm_menu_game, [](Player& player) {
      // The order matters: each helper that finds its object ends the turn, so the pause of 300
      // frames comes only when fox, dialog and gate are all absent.
      if (givesHighFive(player) || closesDialog(player) || passesGate(player) || looksAround(player, 300)) return;
      const Course wanted = player.notes.has("refused") ? Course::Colours : Course::Numbers;
      // The back key is pressed only if the wanted button cannot be reached and no `obj_content`
      // is there.
      if (!player.tap(*first<obj_map_btn>([=](const auto& b) { return b.ind == wanted; })) && !any<obj_content>()) {
        player.press(Key::Backspace);
      }
    }};

void firstLaunch(Setup& setup) {
  setup.run = 0;
  setup.allPacks = false;
  setup.language = "de";
}

void offline(Setup& setup) {
  setup.offline = true;
  setup.allPacks = false;
}

void winter(Setup& setup) { setup.remote.set("Change_Season", 0); }
void openMenu(Session& session) { session.room(Room::rm_menu_game); }

// Steps until the game itself reaches the language room, rather than jumping there, so that the
// start before it is played too.
void awaitLanguages(Session& session) {
  while (currentRoom() != Room::rm_langsel) session.step();
}

const Screen screens[] = {
    Screen{{.name = "menu-splash", .enter = [](Session&) {}}},
    Screen{{.name = "menu-language", .adjust = firstLaunch, .enter = awaitLanguages}},
    Screen{{.name = "menu-language-offline",
            .adjust = [](Setup& s) { firstLaunch(s), offline(s); },
            .enter = awaitLanguages}},
    Screen{{.name = "menu-language-winter", .adjust = winter, .enter = [](Session& s) { s.room(Room::rm_langsel); }}},
    Screen{{.name = "menu-summer", .adjust = [](Setup& s) { s.allPacks = false; }, .enter = openMenu}},
    Screen{{.name = "menu-offline", .adjust = offline, .enter = openMenu}},
    Screen{{.name = "menu-winter-greeting",
            .adjust = winter,
            .enter =
                [](Session& session) {
                  // Both values must be set before the menu room is opened, so that it finds them
                  // when it starts.
                  profile().set("numbers_p", 3);
                  shared().show_hi = true;
                  openMenu(session);
                }}},
    Screen{{.name = "menu-good-bye", .enter = [](Session& session) {
              openMenu(session);
              session.key(Key::Backspace);
            }}}};

}  // namespace
}  // namespace brevik
