// The parental corner, as a grown-up would look round it.
#include "course/profiles.hpp"
#include "drive/scenario.hpp"
#include "parental/gate.hpp"
#include "parental/limit.hpp"
#include "parental/profile_strip.hpp"
#include "parental/statistics.hpp"
#include "parental/wizard.hpp"
#include "text/table.hpp"

namespace brevik {
namespace {

constexpr Frames kReading = 20_frames;

/// Counts the turns taken at something, from 0.
int turn(Player& player, std::string_view key) {
  const int taken = player.notes.integer(key);
  // Notes are emptied with each room, so the counts start from 0 at every visit.
  player.notes.set(key, taken + 1);
  return taken;
}

template <class T>
void tapFirst(Player& player) {
  if (const T* target = first<T>()) player.tap(*target);
}

void setLimit(Player& player, const obj_scroller_game_timer& drum) {
  // Checked before `turn`, so that no turn is spent while the drum is not ready.
  if (!drum.ready) return;
  const int taken = turn(player, "limit");
  // Turn 0 taps "Stop timer!", turn 1 drags the drum 150 units upwards at a slow 6 a frame, and
  // later turns tap "Sleep".
  if (taken == 1) return player.drag(drum.pos + Vec2{0, 70}, drum.pos - Vec2{0, 80}, 6);
  const std::string_view title = taken == 0 ? "Stop timer!" : "Sleep";
  player.tap(*first<obj_btns_game_timer>([title](const auto& button) { return button.title == title; }));
}

void givePoint(Player& player) {
  if (const auto* counter = first<obj_pc_stat_1>()) player.tap(counter->pos + Vec2{80, 0});
}

void chooseSecondChild(Player& player) {
  const auto& strip = *first<obj_pc_prof_sel>();
  // With more than two slots it takes the second, index 1; with fewer, the first.
  player.tap(strip.slotCentre(strip.slots.size() > 2 ? 1 : 0));
}

const Moves area{Room::rm_parental, [](Player& player) {
                   // The order is the route: a stop may need what the one before it has opened. A
                   // stop that finds nothing still uses up its turn, so the tour does not get
                   // stuck, and after the eighth it begins again.
                   constexpr void (*kTour[])(Player&) = {tapFirst<obj_pc_prof_sel>,      chooseSecondChild,
                                                         tapFirst<obj_btn_analytics>,    givePoint,
                                                         tapFirst<obj_btn_settings>,     tapFirst<obj_btn_pc_sound>,
                                                         tapFirst<obj_parent_timer_btn>, tapFirst<obj_btnHomeC>};
                   player.wait(kReading);
                   // While the drum is there the tour's count stands still, and goes on from the
                   // same stop afterwards.
                   if (const auto* drum = first<obj_scroller_game_timer>()) return setLimit(player, *drum);
                   kTour[turn(player, "tour") % std::size(kTour)](player);
                 }};

const Moves wizard{Room::rm_menu, [](Player& player) {
                     // Nothing is queued while the pages slide or the button is held down, as
                     // positions read now would soon be out of date.
                     if (first<obj_profCont>()->moving() || first<obj_profNext>()->down) return;
                     player.wait(kReading);
                     // Asks for a place in view as well as the index, so that a choice on a page
                     // out of sight is not taken.
                     const auto* option = first<WizardChoice>(
                         [](const auto& choice) { return choice.ind == 2 && view().contains(choice.pos); });
                     // An option already selected, or one that cannot be touched, falls through to
                     // the buttons below.
                     if (option && !option->sel() && player.tap(*option)) return;
                     // With the name wiped out there is no way on without a keyboard.
                     first<obj_profNext>()->visible ? tapFirst<obj_profNext>(player) : tapFirst<obj_btnClose>(player);
                   }};

void openArea(Session& session) {
  profile().set("colors_p", 21).set("shapes_p", 9).set("emotions_p", 5).set("sta0", 7).set("sta1", 3).set("sta2", 5);
  saveProfile();
  // Saves a second child beside the current one, so that the strip has another to choose.
  saveProfile(
      createPlayer("Maximiliane Eva", 2.0, 6).set("colors_p", 47).set("numbers_p", 7).set("sta0", 4).set("sta2", 2));
  session.room(Room::rm_parental);
}

void openWizard(Session& session) {
  // Set before the room is opened, so that the wizard finds it on starting.
  shared().addNewPlayer = true;
  session.room(Room::rm_menu);
}

// Makes one screen per language, such as "parental-area-ar". The closure keeps only the pointer
// `code`, so the text must outlive it, as string literals do.
Scenario inLanguage(std::string name, const char* code, void (*open)(Session&)) {
  return {.name = std::move(name) + "-" + code, .enter = [=](Session& session) {
            shared().locale = code;
            // Takes no argument, so the locale must be set before it, and the room is opened only
            // after both.
            ums_scr_change_loc();
            open(session);
          }};
}

const Screen screens[] = {
    Screen{{.name = "parental-gate",
            .enter =
                [](Session& session) {
                  session.room(Room::rm_menu_game);
                  captcha({});
                }}},
    Screen{{.name = "parental-area", .enter = openArea}},
    Screen{{.name = "parental-limit", .adjust = [](Setup& s) { s.build = Build::Desktop; }, .enter = openArea}},
    Screen{{.name = "parental-wizard", .enter = openWizard}},
    Screen{inLanguage("parental-area", "ar", openArea)},
    Screen{inLanguage("parental-area", "hi", openArea)},
    Screen{inLanguage("parental-area", "th", openArea)},
    Screen{inLanguage("parental-area", "zh", openArea)},
    Screen{inLanguage("parental-wizard", "ar", openWizard)},
    Screen{inLanguage("parental-wizard", "hi", openWizard)},
    Screen{inLanguage("parental-wizard", "th", openWizard)},
    Screen{inLanguage("parental-wizard", "zh", openWizard)}};

}  // namespace
}  // namespace brevik
