/*
 * Lists the pictures that each room of the emotions course loads. `emotionsManifest` picks the
 * list by room; a repeat's list is joined from small shared pieces, such as the tray, the tile,
 * the glue and the mask, and from the story's own pictures, which `story` places in that story's
 * folder. Joining order is loading order. Several stories register different files under the same
 * name, so a name means something only together with its room.
 */
#include <fmt/core.h>

#include "core/manifest.hpp"

namespace brevik {
namespace {

// Files are given relative to the story's folder: "cley.png" in story 1 becomes
// "emotions_game/repeat_em_1/cley.png".
Manifest story(int number, Manifest entries) {
  return from(fmt::format("emotions_game/repeat_em_{}/", number), std::move(entries));
}

/// Names that count from `firstName`, for files that count from 1.
Manifest numbered(std::string_view name, int firstName, std::string_view file, int count) {
  // With "spr_ten_", 0, "objekt_" and 6 this gives "spr_ten_0" from "objekt_1.png" up to
  // "spr_ten_5" from "objekt_6.png". A count of 0 gives an empty list.
  Manifest entries;
  for (int i = 0; i < count; ++i) {
    entries.push_back({fmt::format("{}{}", name, firstName + i), fmt::format("{}{}.png", file, i + 1)});
  }
  return entries;
}

/// Read as the story ends, once the story's films have given back their pages.
Manifest mask() { return story(1, {{.name = "spr_maska", .file = "maska_rykzak.json", .later = true}}); }
// The tray and the tiles belong to the shapes game's folders, so they must not go through `story`.
Manifest tray() { return {{"spr_podklad", "shapes_game/repeat6/big_spr_table.png"}}; }
// The name is the same for every number, so a room can hold only one of the tiles.
Manifest tile(int number) { return {{"tile_cons1", fmt::format("shapes_game/tile/bg_repeat{}.png", number)}}; }
Manifest parts(int count) { return numbered("spr_part_", 1, "part_", count); }
// The tube and the gluing film are always read from story 1's folder, also when story 7 lists
// them.
Manifest glueTube() { return story(1, {{"spr_cley", "cley.png"}}); }
Manifest gluing() { return story(1, {{"spr_kley", "klei_vaza.json"}}); }

// The four names in `vase` and the five parts are also those of `calmness`, with other files
// behind them.
Manifest sadness() {
  const Manifest vase{{"spr_movie_em1", "em1_sad.json"},
                      {"spr_vaza_contour", "contur_vaza.png"},
                      {"spr_vaza_shvov", "contur_shvov.png"},
                      {"spr_vaza_em1", "vaza_em1.png"}};
  return tray() + foxShadow() + motherHug(0) + story(1, parts(5) + vase) + glueTube() + gluing() + tile(1) + mask();
}

Manifest fear() {
  // The game's film follows the story's, and is read when the story's ends.
  const Manifest movies{{"spr_mov_1", "em2.json"},
                        {.name = "spr_mini_game", .file = "em2_fear_minigame.json", .later = true}};
  return motherHug(2) + tray() + tile(6) + foxShadow() + story(2, movies + numbered("spr_ten_", 0, "objekt_", 6)) +
         mask();
}

// The two films are separate calls so that the mask keeps its place between them.
Manifest surprise() {
  return motherHug(1) + story(3, {{"spr_em3_fox", "fox.json"}}) + mask() +
         story(3, {{"spr_em3_korovka", "korovka.json"}});
}

// The buttons count from 0 and their files from 1: "spr_btn_em4_0" is "v1.png".
Manifest anger() {
  const Manifest movies{{"spr_bear_plasturi", "bear_plasturi.json"}, {"spr_angry_bear", "angry_bear.json"}};
  const Manifest tools{{"spr_em4_item_1", "pincet.png"}, {"spr_em4_item_2", "plastur.png"}};
  return foxShadow() + tile(2) + mask() + story(4, movies) + tray() +
         story(4, numbered("spr_btn_em4_", 0, "v", 3) + tools);
}

Manifest offense() {
  const Manifest movie{{"spr_em5_scene", "hero_muishka.json"}};
  return tray() + mask() + story(5, movie + numbered("spr_btn_em5_", 0, "v", 3));
}

// The same game as in `sadness`, with a hive for the vase. The buttons' numbers do not run in step
// with their files (1 is "btn_3.png"), so `numbered` cannot make them.
Manifest calmness() {
  const Manifest hive{{"spr_movie_em1", "oleni_pchela.json"}, {"spr_vaza_contour", "contur.png"},
                      {"spr_vaza_shvov", "contur_in.png"},    {"spr_vaza_em1", "uley.png"},
                      {"spr_btn_em7_1", "btn_3.png"},         {"spr_btn_em7_3", "btn_2.png"},
                      {"spr_btn_em7_2", "btn_1.png"}};
  return mask() + gluing() + tray() + foxShadow() + story(7, parts(5) + hive) + glueTube() + tile(3);
}

Manifest tiredness() {
  // One scene at a time: the burrow, the wolf's house, the soup, and the house again; each is read as the one before
  // it goes.
  const Manifest movies{{"spr_mov_1", "nora/fox.json"},
                        {.name = "spr_mini_game8", .file = "mini_game/volk_syp.json", .later = true},
                        {.name = "spr_action", .file = "mini_game/volk_ovoshi.json", .later = true},
                        {.name = "spr_mov_2", .file = "house/volk_doma.json", .later = true}};
  return tray() + tile(4) + foxShadow() + story(8, movies) + mask();
}

// `parts(3)` gives "spr_part_1" to "spr_part_3"; the names ending in "_2" are three further
// pictures, not replacements.
Manifest inspiration() {
  const Manifest easel{{"spr_molbert", "molbert.png"},
                       {"spr_contur", "contur.png"},
                       {"spr_part_1_2", "part_1_2.png"},
                       {"spr_part_2_2", "part_2_2.png"},
                       {"spr_part_3_2", "part_3_2.png"}};
  const Manifest movie{{"spr_action_em9", "yojik_risyet.json"}};
  return mask() + story(9, easel + parts(3) + movie) + tray() + tile(5) + story(9, numbered("spr_btn_em9_", 0, "v", 2));
}

// "spr_action" is also a name in `tiredness`, for another film.
Manifest concentration() {
  return mask() + story(10, {{"spr_em_repeat10_bg", "bg_em_10.png"},
                             {"spr_kard", "kartui.json"},
                             {"spr_action", "alpaka_anima.json"}});
}

}  // namespace

// Nothing here is chosen by shared state: the room alone decides.
Manifest emotionsManifest(Room room) {
  using enum Room;
  switch (room) {
    case rm_emotions_intro:
      return {{"spr_intro_emotions", "emotions_game/intro/scene1.json"}};
    case rm_emotions_outro:
      return {{"spr_em_autro", "emotions_game/outro/emo_scene.json"}};
    case rm_emotions_repeat1:
      return sadness();
    case rm_emotions_repeat2:
      return fear();
    case rm_emotions_repeat3:
      return surprise();
    case rm_emotions_repeat4:
      return anger();
    case rm_emotions_repeat5:
      return offense();
    case rm_emotions_repeat6:
      return mask() + story(6, {{"spr_svin_jeludi", "svin_jeludi.json"}});
    case rm_emotions_repeat7:
      return calmness();
    case rm_emotions_repeat8:
      return tiredness();
    case rm_emotions_repeat9:
      return inspiration();
    case rm_emotions_repeat10:
      return concentration();
    default:
      return {};
  }
}

}  // namespace brevik
