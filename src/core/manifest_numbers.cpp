// The pictures of the numbers course's rooms.
#include <fmt/core.h>

#include <charconv>

#include "core/manifest.hpp"
#include "core/shared.hpp"

namespace brevik {
namespace {

/// "{}" in the name and in the file stands for each number in turn.
Manifest series(std::string_view name, std::string_view file, int first, int last) {
  // Both ends are included, so 1 to 6 gives six entries, from "spr_num_1" with "num_1.png" to
  // "spr_num_6" with "num_6.png". A `last` below `first` gives an empty manifest.
  Manifest entries;
  for (int k = first; k <= last; ++k) {
    // The patterns arrive as parameters, so fmt cannot check them while compiling and
    // `fmt::runtime` is needed. A malformed pattern throws when the room is asked for.
    entries.push_back({fmt::format(fmt::runtime(name), k), fmt::format(fmt::runtime(file), k)});
  }
  return entries;
}

// The folder is joined as it stands, so callers end it with a slash. An empty one means
// "numbers_game/learn/" itself.
Manifest inGames(const std::string& folder, Manifest entries) {
  return from("numbers_game/learn/" + folder, std::move(entries));
}

// The runner's digits serve two rooms: the marathon takes 1 to 6 and the seventh repeat takes 1 to
// 10.
Manifest runnerDigits(int last) { return inGames("runner/numbers/", series("spr_num_{}", "num_{}.png", 1, last)); }

// Picks the fox by number: 7 has its own file, 0 and 9 share the boat, 13 and 15 the balloon, and
// the rest get the plain fox.
const char* presentingFox(int n) {
  if (n == 7) return "fox_7.json";
  if (isOneOf(n, 0, 9)) return "fox_boat.json";
  return isOneOf(n, 13, 15) ? "fox_balloon.json" : "fox.json";
}

// Lists the files relative to the learn folder, which `numbersManifest` puts in front through
// `inGames`. Entries are first gathered for all stages, then those of stages 2 and 3 are marked
// `later` by name.
Manifest learnPictures(const std::string& text) {
  int n = 0;
  // Text that does not begin with a number leaves `n` at 0. Leading zeros vanish here, so "07"
  // leads to the files of 7.
  std::from_chars(text.data(), text.data() + text.size(), n);
  const std::string number = std::to_string(n);  // files are named by the number itself
  Manifest entries = from("fox_number/", {{"fox_numbers", presentingFox(n)}, {"fox_numbers_stage2", "fox_stul.json"}});
  entries += {{"spr_number", "numbers_chistka.json"},
              {"spr_bg2", "chistka.json"},
              {"spr_wave", "wave.json"},
              {"spr_shetka", "spr_2.png"},
              {"spr_venyk", "venyk.png"},
              {"spr_polotense", "polotense.png"},
              {"spr_intro_stage0_1", "stage0/splash_screen_fox.json"},
              {"spr_intro_stage0", "stage0/ship_deck.json"}};
  // From 11 on each number has a folder of its own: 14 gives "scenes/number_14/". Below that the
  // prefix is empty, and 3 uses "scene3.json" directly.
  const std::string scene = n >= 11 ? "scenes/number_" + number + "/" : "";
  // 11 has a scene folder but no such background, hence the different bound. For 14 the file is
  // "scenes/number_14/bg14.png".
  if (n >= 12) entries.push_back({"spr_bgp_stage1", scene + "bg" + number + ".png"});
  entries +=
      from(scene, {{"spr_bg_stage1", "scene" + number + ".json"}, {"spr_num_stage1", "num_" + number + ".json"}});
  // These numbers are all below 11, where `scene` is empty, so the file needs no prefix.
  if (isOneOf(n, 3, 6, 7, 8, 9)) entries.push_back({"spr_bg2_stage1", "scene" + number + "_2.json"});
  entries += {{"spr_stage3_bg1", "bereg_fon1.json"},
              {"spr_stage3_bg2", "bereg_fon2.json"},
              {"spr_num_boat", n >= 11 ? "pogruzka11_20/ship_zagruzka.json" : "ship_zagruzka.json"},
              {"spr_animal", "zweri" + number + ".json"}};
  // Keep this range the same as in `learnStagePictures`, or some digits will miss the `later` mark
  // below.
  entries += series("spr_num_{}", "num/stage3_number_{}.png", 0, 20);
  entries.push_back({"spr_num_fox", "num/stage3_number_fox.png"});
  // The beach and the harbour are read as the stage before ends, once its own pictures have gone: the splash and the
  // harbour are the room's largest.
  for (const int stage : {2, 3}) {
    // The marking goes by exact name and has to follow the last addition, because an entry added
    // afterwards would stay unmarked.
    for (const std::string& name : learnStagePictures(stage)) {
      // The old value is kept with "or": "spr_wave", marked by its own name, must not be cleared
      // when the next name is compared with it.
      for (ManifestEntry& entry : entries) entry.later = entry.later || entry.name == name;
    }
  }
  return entries;
}

Manifest colouringPictures() {
  // "spr_setka" is the honeycomb alone. The board draws "spr_ramka", which carries the honeycomb itself, so nothing
  // draws the bare one; it stays listed for the room's full set, and is baked small.
  return Manifest{{"spr_fg1", "plan1.png"},   {"spr_bg1", "plan2.png"},       {"spr_ramka", "ramka.png"},
                  {"spr_setka", "setka.png"}, {"spr_hexagon", "l_white.png"}, {"spr_fox", "fox_cube.json"}} +
         series("spr_num_{}", "n_{}.png", 1, 6) +
         Manifest{{"spr_fish", "riba.json"},
                  {"spr_whale", "kit.json"},
                  {"spr_turtle", "turtle.json"},
                  {"spr_ship", "ship.json"},
                  {"spr_duck", "utka.json"}};
}

// The pictures come from two places, so the paths are completed here and `numbersManifest` returns
// the result without another `inGames`.
Manifest marathonPictures() {
  return inGames("runner/", {{"spr_bg1", "background.json"},
                             {"spr_fg1", "back_top.json"},
                             {"spr_wolf", "wolf.json"},
                             {"spr_fox", "fox.json"},
                             {"spr_mouse", "muishka.json"},
                             {"spr_tiger", "tiger.json"}}) +
         from("col_cons1/", {{"spr_animals_0", "chicken.json"},
                             {"spr_animals_1", "crow.json"},
                             {"spr_animals_2", "giraffe.json"},
                             {"spr_animals_3", "rabbit.json"},
                             {"spr_animals_4", "octopus.json"}}) +
         inGames("runner/", {{"spr_stolb", "stolb.png"},
                             {"spr_kaktys", "kaktys.png"},
                             {"spr_bambuk", "bambuk.png"},
                             {"spr_kaluchka", "kaluchka.png"},
                             {"spr_kamen", "kamen.png"},
                             {"spr_holm", "holm.png"}}) +
         runnerDigits(6);
}

}  // namespace

// The names must match those that `learnPictures` gives its entries. Stage 1 also names pictures
// that only some numbers have, such as "spr_bg2_stage1", so a listed name may have no entry in the
// manifest.
std::vector<std::string> learnStagePictures(int stage) {
  switch (stage) {
    case 0:
      return {"spr_intro_stage0", "spr_intro_stage0_1"};
    case 1:
      return {"fox_numbers", "spr_bgp_stage1", "spr_bg_stage1", "spr_num_stage1", "spr_bg2_stage1"};
    case 2:
      return {"fox_numbers_stage2", "spr_number", "spr_bg2", "spr_wave", "spr_shetka", "spr_venyk", "spr_polotense"};
    // Stage 3 lands here, and so does any number outside 0 to 2.
    default: {
      std::vector<std::string> names{"spr_stage3_bg1", "spr_stage3_bg2", "spr_num_boat", "spr_animal", "spr_num_fox"};
      // Only the names are wanted, so the file pattern is empty. This adds "spr_num_0" to
      // "spr_num_20".
      for (const ManifestEntry& entry : series("spr_num_{}", "", 0, 20)) names.push_back(entry.name);
      return names;
    }
  }
}

// Only the learning room depends on more than `room`: it reads `cur_num` during the call, so that
// must be set beforehand. A room of another course gets an empty manifest.
Manifest numbersManifest(Room room) {
  switch (room) {
    case Room::rm_numbers_intro:
      return {{"spr_intro", "numbers_game/intro/intro_p_2.json"}};
    case Room::rm_numbers_outro:
      return from("numbers_game/", {{"spr_outro", "outro/outro_0_10.json"},
                                    {"spr_bg", "outro/outro_bg.json"},
                                    {"spr_fg", "outro/outro_bg2.json"},
                                    {"fox_numbers", "learn/fox_number/fox.json"}});
    case Room::rm_numbers_learn:
      return inGames("", learnPictures(shared().cur_num));
    case Room::rm_numbers_repeat1:
      return inGames("", {{"spr_bg1", "samokat.json"},
                          {"spr_bg2", "marakasi.json"},
                          {"spr_bg3", "kisti.json"},
                          {"spr_bg4", "knigi.json"},
                          {"spr_bg5", "myach.json"},
                          {"spr_bg6", "morkovka.json"},
                          {"spr_bg7", "ruibi.json"}});
    case Room::rm_numbers_repeat2:
      // `Manifest` is spelled out because a bare braced list cannot stand on either side of `+`.
      return inGames("krabs/", Manifest{{"spr_bg1", "background.json"}} + series("spr_kamen{}", "kamen{}.json", 1, 3) +
                                   Manifest{{"spr_krabs", "krabs.json"}});
    case Room::rm_numbers_repeat3:
      return inGames("zvezdi/", {{"spr_bg1", "background.json"}, {"spr_zvezda", "zvezda.json"}});
    case Room::rm_numbers_repeat4:
      return inGames("pearls/", {{"spr_bg", "colour_row.json"}, {"spr_jem", "jem.png"}});
    case Room::rm_numbers_repeat5:
      return inGames("mozaika/", colouringPictures());
    case Room::rm_numbers_repeat6:
      return marathonPictures();
    case Room::rm_numbers_repeat7:
      // The ship lies outside the learn folder, so this room writes its paths in full;
      // `runnerDigits` brings its own.
      return Manifest{{"spr_bg1", "numbers_game/learn/labirint/background.json"},
                      {"spr_ship", "map_numbers/ship_1.json"},
                      {"spr_objects", "numbers_game/learn/labirint/objects.json"}} +
             runnerDigits(10);
    case Room::rm_numbers_repeat8:
      return inGames("baskets/", Manifest{{"spr_bg", "background.json"}, {"spr_basket", "basket.json"}} +
                                     series("spr_balls_{}", "ball_{}.png", 1, 10));
    case Room::rm_numbers_repeat9:
      return {{"spr", "col_cons1/crow.json"}};
    default:
      return {};
  }
}

}  // namespace brevik
