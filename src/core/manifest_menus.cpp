// The pictures of the menus, the language screen, the parental area, the course map and the transition.
#include <fmt/core.h>

#include "core/log.hpp"
#include "core/manifest.hpp"
#include "core/shared.hpp"
#include "engine/random.hpp"

namespace brevik {
namespace {

/// One entry for each number; "{}" in the name and in the file stands for it.
Manifest numbered(fmt::format_string<int&> name, fmt::format_string<int&> file, int from, int to) {
  // Both ends are included, so 3 to 3 gives one entry, and a `to` below `from` gives none. `n`
  // must not be const, since the patterns are typed for `int&`.
  Manifest entries;
  for (int n = from; n <= to; ++n) entries.push_back({fmt::format(name, n), fmt::format(file, n)});
  return entries;
}

// Works on its own copy, so the same pieces can be listed as persistent in one room and not in
// another.
Manifest persistent(Manifest entries) {
  for (ManifestEntry& entry : entries) entry.p = true;
  return entries;
}

// The number in the name is the animal's place in this list: the pig is 0, the fox 11. Putting an
// animal anywhere but at the end renumbers those behind it.
Manifest avatars() {
  Manifest entries;
  for (const char* animal : {"pig", "lady_bug", "chiken", "frog", "giraffe", "bluewhale", "hare", "octopus", "bear",
                             "mouse", "crow", "fox"}) {
    // `entries.size()` is taken before the entry goes in, so the count starts at 0.
    entries.push_back({fmt::format("spr_avatar_{}", entries.size()), fmt::format("spr_{}_ava_frame.png", animal)});
  }
  // The folder follows the season at the time of the call; the names do not, so drawing code need
  // not know the season.
  return from(seasonal("profile/"), entries);
}

Manifest progressBar() {
  return {{"spr_lang_pb_back", "lang/big_spr_progress_bar_0.png"},
          {"spr_lang_pb_bar", "lang/big_spr_progress_bar_1.png"}};
}

// Ten texts only, while there are buttons for 23 languages.
Manifest noInternetTexts() {
  Manifest entries;
  for (const char* code : {"en", "in", "ar", "pt", "tr", "de", "ru", "zh", "fr", "es"}) {
    entries.push_back(
        {fmt::format("spr_internet_fail_text_{}", code), fmt::format("lang/spr_internet-failtext_{}.png", code)});
  }
  return entries;
}

Manifest addMenuRes() { return {{"spr_menu_back", "menu/spr_bg_language.png"}}; }

// Names go by code, files by place in the list. "es" stands third, so its buttons are
// "spr_lang_2.png" and "spr_lang_2_tap.png". A code inserted in the middle would shift the files
// of all those after it.
Manifest addLangRes() {
  Manifest buttons;
  int slot = 0;
  for (const char* code : {"en", "ru", "es", "fr", "de", "pt", "it", "ja", "iw", "id", "ar", "ko",
                           "pl", "th", "tr", "vi", "U1", "zh", "da", "hi", "nl", "U3", "U4"}) {
    buttons.push_back({fmt::format("spr_btn_lang_{}", code), fmt::format("spr_lang_{}.png", slot)});
    // The slot moves on only here, after both buttons of a language have used it.
    buttons.push_back({fmt::format("spr_btn_langp_{}", code), fmt::format("spr_lang_{}_tap.png", slot++)});
  }
  // Only the buttons have a summer version; the rest is the same in every season.
  return from(seasonal("lang/"), buttons) + Manifest{{"spr_lang_dl", "lang/spr_dl_0.png"}} + progressBar() +
         from("lang/", {{"spr_no_wifi", "spr_no_wifi.png"}, {"spr_btn_lang_outline", "big_spr_btn-selection.png"}}) +
         Manifest{{"spr_internet_fail_bg", "menu/spr_frame_0.png"},
                  {"spr_internet_fail_close_btn", "menu/spr_btn_close.png"},
                  {"spr_internet_fail_logo", "lang/spr_internet-fail.png"}} +
         noInternetTexts();
}

// Some clouds borrow another course's files: the alphabet's number 3 is a numbers cloud, and the
// emotions' 0 and 1 are alphabet clouds. Only the emotions' clouds are marked persistent here; the
// map marks the others as well when it lists them.
Manifest courseClouds() {
  return from("map_colors/", numbered("spr_mc_cloud_alphabet_{}", "spr_cloud_alphabet_{}.png", 0, 2) +
                                 numbered("spr_mc_cloud_alphabet_{}", "spr_cloud_numbers_{}.png", 3, 3) +
                                 numbered("spr_mc_cloud_colors_{}", "spr_cloud_colors_{}.png", 0, 3) +
                                 persistent(numbered("spr_mc_cloud_emotions_{}", "spr_cloud_alphabet_{}.png", 0, 1) +
                                            numbered("spr_mc_cloud_emotions_{}", "spr_cloud_emotions_{}.png", 2, 3)) +
                                 numbered("spr_mc_cloud_shapes_{}", "spr_cloud_shapes_{}.png", 0, 3));
}

// Everything of the parental area, which the main menu lists too. The logo depends on the locale
// and the avatars on the season, so the list has to be built after both are set.
Manifest addPCRes() {
  Manifest entries{{"spr_pc_back", "parental/bg_parents_menu.png"}};
  // Four courses with three states each make twelve windows, "spr_pc_window1_0" to
  // "spr_pc_window4_2".
  for (int course = 1; course <= 4; ++course) {
    for (int state = 0; state <= 2; ++state) {
      entries.push_back({fmt::format("spr_pc_window{}_{}", course, state),
                         fmt::format("parental/spr_window{}_{}.png", course, state)});
    }
  }
  return entries + courseClouds() +
         from("parental/", {{"spr_pc_trees", "spr_trees.png"},
                            {"spr_pc_trees_crown", "bg_trees_crown.png"},
                            {"spr_pc_avasel", "frame_select_ava.png"},
                            {"spr_pc_btn0", "spr_btn_0.png"},
                            {"spr_pc_btn1", "spr_btn_1.png"},
                            {"spr_pc_long_btn0", "big_btn_long_0.png"},
                            {"spr_pc_long_btn1", "big_btn_long_1.png"}}) +
         avatars() +
         Manifest{
             {"spr_logo", shared().locale == "ru" ? "profile/spr_name_logo.png" : "profile/spr_name_logo_eng.png"}} +
         from("parental/", {{"spr_music_on", "big_btn_sound.png"},
                            {"spr_music_off", "big_btn_sound_off.png"},
                            {"spr_sound_on", "btn_music.png"},
                            {"spr_sound_off", "btn_music_off.png"}}) +
         Manifest{{"spr_textfield", "profile/spr_white_frame.png"}} +
         from("parental/", {{"spr_head", "spr_head.png"},
                            {"spr_rainbow", "spr_rainbow_0.png"},
                            {"spr_btn_auto_0", "spr_auto_0.png"},
                            {"spr_btn_auto_1", "spr_auto_1.png"},
                            {"spr_speech_balloon", "spr_speech_balloon.png"},
                            {"spr_controller_0", "spr_controller_green.png"},
                            {"spr_controller_2", "spr_controller_pink.png"},
                            {"spr_controller_1", "spr_controller_yellow.png"},
                            {"spr_btn_arrow_left", "btn_arrow_left.png"},
                            {"spr_btn_arrow_right", "btn_arrow_right.png"},
                            {"spr_btn_pc_new", "btn_new.png"}});
}

// Avatars, landscape and the four buttons are kept for the whole run; the progress bar and the
// pictures for a failed connection are not.
Manifest gameMenu() {
  // The file differs as well as the folder: "menu_game/bg.png" in winter,
  // "menu_game/summer/map.png" otherwise.
  const Manifest landscape{{"spr_menu_game_bg", shared().Change_Season == 0 ? "bg.png" : "map.png"}};
  return progressBar() +
         Manifest{{"spr_internet_fail_bg", "menu/spr_frame_0.png"},
                  {"spr_internet_fail_logo", "lang/spr_internet-fail.png"},
                  {"spr_internet_fail_close_btn", "menu/spr_btn_close.png"}} +
         noInternetTexts() +
         persistent(avatars() +
                    from(seasonal("menu_game/"), landscape + numbered("spr_menu_btn{}", "icon_{}.json", 1, 4)));
}

/// Two colours came late, and have their files between the others'.
std::string colourButtonFile(int n) {
  // Buttons are numbered without gaps from 1 to 35, and the files follow up to 19.
  if (n <= 19) return fmt::format("spr_col{}.png", n);
  // 20 to 22 are "spr_col19-1.png" to "spr_col19-3.png".
  if (n <= 22) return fmt::format("spr_col19-{}.png", n - 19);
  // Three files were put in between, so the number falls back by 3: button 23 is "spr_col20.png"
  // and button 31 is "spr_col28.png".
  if (n <= 31) return fmt::format("spr_col{}.png", n - 3);
  // 32 to 34 are "spr_col28-1.png" to "spr_col28-3.png", and what remains is 35.
  return n <= 34 ? fmt::format("spr_col28-{}.png", n - 31) : "spr_col29.png";
}

// The names differ from course to course, so the buttons of two courses can be registered side by
// side.
Manifest levelButtons(Course course) {
  if (course == Course::Colours) {
    Manifest entries;
    for (int n = 1; n <= 35; ++n) entries.push_back({fmt::format("spr_mc_col_{}", n), colourButtonFile(n)});
    return from("map_colors/", entries);
  }
  if (course == Course::Shapes) {
    return from("map_shapes/", numbered("spr_mc_shapes{}", "spr_shapes{}.png", 1, 23) +
                                   numbered("spr_mc_repshapes{}", "spr_repshapes{}.png", 1, 9));
  }
  if (course == Course::Numbers) {
    // The numbers begin at 0, which makes 21 buttons; the intro and outro have names of their own.
    return from("map_numbers/", numbered("spr_mc_numbers{}", "spr_numbers{}.png", 0, 20) +
                                    Manifest{{"spr_mc_numbersintro1", "spr_numbers_intro.png"},
                                             {"spr_mc_numoutro1", "spr_numbers_outro.png"}} +
                                    numbered("spr_mc_repnumbers{}", "spr_repnumbers{}.png", 1, 9));
  }
  // No check for the emotions course: any course not handled above gets these buttons.
  return from("map_emotions/", numbered("spr_mc_repemotions{}", "spr_emontion{}.png", 1, 10) +
                                   Manifest{{"spr_mc_emotions1", "intro.png"}, {"spr_mc_emotions2", "outro.png"}});
}

/// The map's grass, stones and water; the numbers course lies by the sea.
Manifest scenery(bool atSea) {
  // For pieces that both landscapes have under the same file name, only the folder changes.
  const std::string own = atSea ? "map_numbers/" : "map_colors/";
  // For pieces where the sea has something else altogether. The registered name stays the same, so
  // the map draws "spr_mc_grass_3" in both cases and gets a whale by the sea.
  const auto chosen = [&](std::string_view land, std::string_view sea) {
    return atSea ? fmt::format("map_numbers/{}.png", sea) : fmt::format("map_colors/{}.png", land);
  };
  Manifest entries{{"spr_mc_grass_1", own + "spr_grass-1.png"},
                   {"spr_mc_grass_2", own + "spr_grass-2.png"},
                   {"spr_mc_grass_3", chosen("spr_grass-3", "big_spr_whale")},
                   {"spr_mc_grass_4", own + "spr_big-grass_1.png"},
                   {"spr_mc_grass_5", own + "spr_big-grass-2.png"},
                   {"spr_mc_grass_6", chosen("spr_big-grass-3", "big_spr_stone")}};
  // The lighthouse is the one piece without a counterpart on land, so its name is listed for the
  // numbers course only.
  if (atSea) entries.push_back({"spr_mc_light", "map_numbers/big_spr_lighthouse.png"});
  // Hills, river, sea and spots come from "map_colors/" for every course.
  return entries + from("map_colors/", numbered("spr_mc_hill_{}", "spr_hill-{}.png", 1, 2)) +
         Manifest{{"spr_mc_river", "map_colors/spr_river-1.png"},
                  {"spr_mc_shrub_1", own + "spr_shrub-1.png"},
                  {"spr_mc_shrub_2", chosen("spr_shrub-2", "big_spr_bird")},
                  {"spr_mc_shrub_3", chosen("spr_shrub-3", "spr_shrub-2")},
                  {"spr_mc_shrub_4", chosen("spr_shrub-4", "big_spr_stone")},
                  {"spr_mc_ground_1", own + "big_spr_ground_1.png"},
                  {"spr_mc_ground_2", own + "big_spr_ground_2.png"},
                  {"spr_mc_ground_3", chosen("big_spr_ground_3", "spr_shrub-3")}} +
         from("map_colors/",
              numbered("spr_mc_sea_{}", "spr_sea-{}.png", 1, 2) + numbered("spr_mc_spot_{}", "spr_spot-{}.png", 1, 5)) +
         from(own, numbered("spr_mc_stone_small_{}", "spr_stone-small-{}.png", 1, 4));
}

}  // namespace

// Season 0 is winter. Nothing is put between the parts, so `folder` must end in its slash: "lang/"
// becomes "lang/summer/".
std::string seasonal(std::string_view folder) {
  return fmt::format("{}{}", folder, shared().Change_Season == 0 ? "" : "summer/");
}

// The order matters: "spr_mc_grass_1" to "spr_mc_grass_3" are listed first as plain grass and
// again by `scenery`, and the later entry is the one that stays. With `scenery` first, the sea map
// would show grass in place of the whale.
Manifest add_mapColorsRes() {
  // The current course decides the crown, the level buttons and the scenery, so it has to be set
  // before the list is built.
  const bool atSea = shared().cur_learn == Course::Numbers;
  if (atSea) dlog("other");
  // Crown, scenery and avatars are left out of `persistent`: their names stay the same while their
  // files change with the course or the season.
  return persistent(from("map_colors/", numbered("spr_mc_way{}", "spr_way{}.png", 1, 3) +
                                            Manifest{{"spr_mc_wayshapes2", "spr_way3.png"}} +
                                            numbered("spr_mc_rep{}", "spr_rep{}.png", 1, 9) +
                                            Manifest{{"spr_mc_road", "road.png"}} +
                                            numbered("spr_mc_grass_{}", "spr_grass-{}.png", 1, 3) +
                                            Manifest{{"spr_mc_bridge", "spr_bridge-1.png"}})) +
         Manifest{{"spr_pc_trees_crown", atSea ? "map_numbers/liana.png" : "parental/bg_trees_crown.png"}} +
         persistent(courseClouds() + levelButtons(shared().cur_learn) +
                    Manifest{{"spr_boat_fox", "map_numbers/ship_1.json"}}) +
         scenery(atSea) +
         persistent({{"spr_mc_wheel", "map_colors/spr_wheel.png"},
                     {.name = "spr_mc_border", .file = "map_colors/spr_curve_map_bg.png", .xo = 259}}) +
         avatars() +
         persistent(Manifest{{"spr_ms_intro", "map_shapes/spr_sh23.png"},
                             {"spr_ms_shapes_soon", "map_colors/spr_coming_soon_shapes.png"}} +
                    numbered("spr_ms_tree{}", "map_shapes/spr_tree_{}.png", 1, 4));
}

namespace {

/// The mother's hug is shown only when the hub asks for it, and then only before a few levels: its two films are read
/// when it begins.
Manifest hug() {
  // The second film's folder is drawn anew each time the list is built, so two visits to the same
  // room may show different ones; the foxes always come from "fon0".
  return {
      {.name = "spr_col_mama", .file = "col_learn/fon0/hugs_foxes.json", .later = true},
      {.name = "spr_col_fg", .file = fmt::format("col_learn/fon{}/hugs_1_2_fon.json", randomInt(0, 2)), .later = true}};
}

// Marks a whole list at once, whatever each entry said before, and leaves its persistent flags as
// they are.
Manifest waiting(Manifest entries) {
  for (ManifestEntry& entry : entries) entry.later = true;
  return entries;
}

}  // namespace

// The lists are put together on each call from season, locale and course, so a list kept from
// before a change of these would be out of date.
Manifest menusManifest(Room room) {
  switch (room) {
    // The main menu also loads the parental area and the language screen in full.
    case Room::rm_menu:
      return addPCRes() + addLangRes() + addMenuRes();
    case Room::rm_parental:
      return addPCRes() + addLangRes();
    case Room::rm_langsel:
      return addMenuRes() + addLangRes();
    case Room::rm_menu_game:
      return gameMenu();
    // The hug is joined on outside `add_mapColorsRes`, so the transition below can add it in the
    // same way.
    case Room::rm_menu_map:
      return add_mapColorsRes() + hug();
    case Room::rm_trans:
      // A transition draws a slice of the map, the two levels' buttons and what lies under them, or no map at all:
      // the map stays listed, but the slice reads only the few pictures it draws.
      return waiting(add_mapColorsRes()) + hug();
    default:
      return {};
  }
}

}  // namespace brevik
