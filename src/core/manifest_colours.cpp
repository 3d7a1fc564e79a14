// The pictures of the colours course's rooms.
#include <fmt/core.h>

#include "core/colours.hpp"
#include "core/manifest.hpp"
#include "core/shared.hpp"

namespace brevik {
namespace {

using Words = std::initializer_list<std::string_view>;

// The words go into names and files as they are spelled, so "gray" has to match the disk. Cups,
// rockets and apples are listed in this order.
constexpr std::string_view kAlphabetical[] = {"black", "blue",   "brown", "gray",  "green", "orange",
                                              "pink",  "purple", "red",   "white", "yellow"};

/// One entry a word; "{}" in the name and in the file stands for it.
template <class List = Words>
Manifest each(const List& words, fmt::format_string<const std::string_view&> name,
              fmt::format_string<const std::string_view&> file) {
  // A braced list gives `List` nothing to deduce, so the default `Words` steps in; an array such
  // as `kAlphabetical` deduces its own type. That is why both can be passed here.
  Manifest entries;
  // `word` has to be a const reference: the patterns are typed for `const std::string_view&`, and
  // `fmt::format` accepts them only with an argument of that very type.
  for (const std::string_view& word : words) entries.push_back({fmt::format(name, word), fmt::format(file, word)});
  return entries;
}

// Every colour's background is listed, whichever colour is being taught, so the two rooms that use
// this can draw any of them.
Manifest courseBackgrounds() {
  Manifest entries;
  // Names and files count from 1 here, while a colour's index elsewhere in this file counts from
  // 0; hence the loop runs up to and including `kColourCount`.
  for (int n = 1; n <= kColourCount; ++n) {
    entries.push_back({fmt::format("spr_col_learn_bg_{}", n), fmt::format("col_fon/fon_{}.png", n)});
  }
  return entries;
}

// One thing of a colour, as a film for number 0 and as a still otherwise. Neither index is
// checked: the caller must pass a colour below `kColourCount` and a number that the table holds.
// For a colour "red" whose item 1 has the word "apple", the entry is "spr_col_red_apple" from
// "col_cons1/spr_col_red_apple_0.png".
ManifestEntry item(int colour, int number) {
  const auto& [word, voice] = kColours[colour].items[number];
  const std::string name = fmt::format("spr_col_{}_{}", kColours[colour].name, word);
  // A film's file is called after the item's second member alone, without the colour; a still's
  // file is the registered name with "_0.png" behind it.
  return {name, number == 0 ? fmt::format("col_cons1/{}.json", voice) : fmt::format("col_cons1/{}_0.png", name)};
}

// The three things of one colour, by name. A colour outside the table gives an empty list, so a
// room asked for with no valid colour still gets its other pictures.
Manifest addColConsItems(int colour) {
  // This has to come before `item`, which indexes the table unchecked.
  if (colour < 0 || colour >= kColourCount) return {};
  Manifest entries{item(colour, 0), item(colour, 1), item(colour, 2)};
  // The three names share the prefix with the colour in it, so this sorts by the item's word, and
  // the film may end up in any of the three places.
  std::ranges::sort(entries, {}, &ManifestEntry::name);
  return entries;
}

// Three entries a colour, with the colours in table order; the sorting holds only within each
// colour.
Manifest everyColoursItems() {
  Manifest entries;
  for (int colour = 0; colour < kColourCount; ++colour) entries += addColConsItems(colour);
  return entries;
}

// The first thing of each listed colour, that is, the films only.
Manifest addRptChars() {
  Manifest entries;
  // Index 6 comes between 9 and 10, so this is not the table's order. The indices are written out
  // and `item` does not check them: a shorter table would be read past its end.
  for (const int colour : {0, 1, 2, 3, 4, 5, 7, 8, 9, 6, 10}) entries.push_back(item(colour, 0));
  return entries;
}

// Two entries a colour, 22 in all.
Manifest addRptCups() {
  Manifest entries;
  for (const auto word : kAlphabetical) {
    // A list of one word keeps the cup and the plate of a colour next to each other in the loading
    // order; one call for all the words would put every cup before the first plate.
    entries += each({word}, "spr_col_rpt4_cup_{}", "col_rpt4/spr_{}_cup.png");
    entries += each({word}, "spr_col_rpt4_plate_{}", "col_rpt4/spr_{}_plate.png");
  }
  return entries;
}

// The names begin with "spr_col_rpt4_" although the files come from "col_rpt6/". Look the rockets
// up under that prefix, as in "spr_col_rpt4_red" for "col_rpt6/big_red_missile.png".
Manifest addRptRockets() { return each(kAlphabetical, "spr_col_rpt4_{}", "col_rpt6/big_{}_missile.png"); }

// Files are written without their folder until the last line, which puts it before all 24 at once.
Manifest addColRpt7_items() {
  Manifest entries;
  // Four shapes in three looks make twelve stills, from "spr_col_rpt7_rectangle_0" to
  // "spr_col_rpt7_triangle_frame".
  for (const char* shape : {"rectangle", "vrectangle", "square", "triangle"}) {
    for (const char* look : {"0", "1", "frame"}) {
      entries.push_back({fmt::format("spr_col_rpt7_{}_{}", shape, look), fmt::format("spr_{}_{}.png", shape, look)});
    }
  }
  entries += each({"bear", "chicken", "crow", "frog"}, "spr_col_rpt7_{}", "{}.json");
  // `each` puts the same word into name and file, so an animal whose two spellings differ needs
  // its own entry: this name has one "f", its file two.
  entries.push_back({"spr_col_rpt7_girafe", "giraffe.json"});
  entries += each({"ladybug", "mouse", "octopus", "pig"}, "spr_col_rpt7_{}", "{}.json");
  // The hare and the whale are likewise called differently in the registry and on the disk.
  entries += {{"spr_col_rpt7_hare", "rabbit.json"},
              {"spr_col_rpt7_bluewhale", "whale.json"},
              {"spr_col_rpt7_window", "window.json"}};
  // `from` changes only the files, so the names above are already the final ones.
  return from("col_rpt7/", entries);
}

// Backgrounds and things are stills of this room; the animals are films borrowed from
// "col_cons1/". The hare stands apart because its file is "rabbit.json". The giraffe has two "f"s
// in this room's name, unlike in the seventh repeat's.
Manifest addRpt8Items() {
  // clang-format off
  const Words things{
      "apple", "basket", "stairs", "strawberry", "watering_can", "flower", "grain", "hay", "maize", "sun",
      "ball", "boat", "butterfly", "oars", "plane", "cactus", "caterpillar", "furtree", "grass", "watermelon",
      "cucumber", "carrot", "mushroom", "pumpkin", "tree", "orange", "balloons", "gate", "kite", "marshmallow", "roses",
      "acorns", "barrel", "fence", "hive", "soil", "chair", "lifebuoy", "ship", "star", "umbrella",
      "coal", "hat", "smoke", "weathercock", "wellingtons", "chimney", "cloud", "feeder", "padlock", "stone",
      "chamomile", "lighthouse", "sailboat", "seagull", "white_cloud"};
  // clang-format on
  return each({"1", "2", "3"}, "spr_col_rpt8_back_{}", "col_rpt8/bg_repeat_8_{}.png") +
         each(things, "spr_col_rpt8_{}", "col_rpt8/spr_{}.png") +
         Manifest{{"spr_col_rpt8_hare", "col_cons1/rabbit.json"}} +
         each({"mouse", "crow", "octopus", "bear", "pig", "giraffe", "frog", "whale", "chicken", "ladybug"},
              "spr_col_rpt8_{}", "col_cons1/{}.json");
}

// Fifteen things. The apple and the slippers come first by hand, as their files do not follow the
// "spr_{}.png" pattern of the other thirteen.
Manifest addWay2items() {
  return from("way2/", {{"spr_way2_apple", "red_apple_0.png"}, {"spr_way2_slippers", "spr_beach_slippers.png"}}) +
         each({"binoculars", "camera", "gadget", "glasses", "hat", "jacket", "magnifier", "map", "shoes", "socks",
               "trousers", "umbrella", "water"},
              "spr_way2_{}", "way2/spr_{}.png");
}

// All twenty follow one pattern, so a new food needs only its word here and a file
// "way3/spr_<word>.png".
Manifest addWay3items() {
  return each({"apple",    "banana",  "blueberry", "broccoli", "carrot",     "chicken_leg", "chocolate",
               "cucumber", "cupcake", "fish",      "grape",    "juice",      "milk",        "orange",
               "pear",     "pie",     "pizza",     "porridge", "strawberry", "tomato"},
              "spr_way3_{}", "way3/spr_{}.png");
}

// The pictures that differ between the ways the learn room is played. Files are given below
// "col_learn/", which `learn` adds: for variant 1 and colour 4 the card ends up as
// "col_learn/col_4/kard.png".
Manifest learnVariant(int variant, int colour) {
  const std::string own = fmt::format("col_{}/", colour);
  Manifest entries;
  // Any value other than 1 and 2 lands here, not just 0, so the room always has one of the three
  // sets.
  if (variant != 1 && variant != 2) entries = {{"spr_bg_learn_col", "shar_verevka.json"}};
  if (variant == 1) {
    // All these names point to one file, the current colour's card: `n` changes the name only.
    for (int n = 1; n <= kColourCount; ++n) entries.push_back({fmt::format("spr_col_kard_{}", n), own + "kard.png"});
    // The hand lies directly in "col_learn/" and serves every colour, so it goes without `own`.
    entries += {{"spr_col_zalyvka", own + "zalyvka.png"},
                {"spr_col_kard_done", own + "kard_done.json"},
                {"spr_col_hand", "hand.json"}};
  }
  if (variant == 2) {
    // The name "spr_col_kard" has no number here and stands for the finished card's film, which
    // variant 1 registers as "spr_col_kard_done".
    entries = from(own, Manifest{{"spr_col_kard", "kard_done.json"}, {"spr_col_objkard", "kartochka_3.png"}} +
                            each({"0", "1", "2"}, "spr_col_obj_{}", "obj_{}.png"));
    // Added after `from`, because this file is taken from colour 0's folder for every colour;
    // inside the call it would get `own` in front as well.
    entries.push_back({"spr_col_plashka", "col_0/plashka.png"});
  }
  return entries;
}

// Joins what every variant needs, the hug for the first colours, the variant's own set and the
// shadow.
Manifest learn(int colour) {
  Manifest entries = each({"blotch", "blotch_s", "blotch_ov", "blotch_edge", "blotch_lift", "learn_bg_tile",
                           "paint_pot", "pot_paint", "pot_brush"},
                          "spr_col_{}", "spr_col_{}_0.png");
  entries = from("col_learn/", entries);
  // `motherHug` takes a place from 0 to 2, and here the colour's index is the place. Other colours
  // list no hug.
  if (colour >= 0 && colour <= 2) entries += motherHug(colour);
  return entries + from("col_learn/", learnVariant(shared().Change_col_learn, colour)) + foxShadow();
}

}  // namespace

// The shared colour is read when the list is built, so it must be set before the room change asks.
// Only the learn room and the two cons rooms depend on it.
Manifest coloursManifest(Room room) {
  const int colour = shared().current_color;
  switch (room) {
    case Room::rm_col_intro:
      return from("col_intro/", {{"spr_col_intro_bg", "col1_bg.png"},
                                 {"spr_col_intro_bg2", "col1_2_bg.png"},
                                 {"spr_col_intro_mov", "witch.json"},
                                 {"spr_col_intro_animals", "mov_4_2.json"},
                                 {"spr_col_intro_circl", "big_circle.png"}});
    // The circle is the intro's file, so the paths are written out in full instead of going
    // through `from`.
    case Room::rm_col_outro:
      return {{"spr_col_outro_bg", "col_outro/spr_bg_col29_0.png"},
              {"spr_col_outro_mov", "col_outro/mov_4.json"},
              {"spr_col_intro_circl", "col_intro/big_circle.png"}};
    case Room::rm_way1:
      return from("way1/", {{"spr_way1_background", "bg.png"},
                            {"spr_way1_mov1", "mov_1.json"},
                            {"spr_way1_mov2", "mov_2.json"},
                            {"spr_way1_mov2_mom", "mov_2_mom.json"},
                            {"spr_way1_heart", "spr_heart_way1.png"},
                            // The album and its blanket come once the fox has greeted the child, when the film's
                            // first pages have gone.
                            {.name = "spr_way1_mov3", .file = "mov_3.json", .later = true},
                            {.name = "spr_way1_bg3", .file = "spr_bg_way_1-4.png", .later = true}});
    // The background is shared with the first way on the disk, but registered under this room's
    // own name.
    case Room::rm_way2:
      return foxShadow() + Manifest{{"spr_way2_background", "way1/bg.png"}} +
             each({"0", "1"}, "spr_way2_backpack_{}", "way2/spr_backpack_{}.png") +
             each({"fire", "bag"}, "spr_way2_{}", "way2/{}.json") + addWay2items();
    case Room::rm_way3:
      return from("way3/", {{"spr_way3_background", "bg_way3.png"},
                            {"spr_way3_table", "spr_table.png"},
                            {"spr_way3_fox", "fox_food.json"}}) +
             addWay3items();
    case Room::rm_col_learn:
      return learn(colour);
    // Only the current colour's things are listed, but all the backgrounds. The origin of
    // "spr_col_cons_b" lies 64 to the left of the picture's left edge, so the picture appears to
    // the right of the point it is drawn at.
    case Room::rm_col_cons1:
      return courseBackgrounds() + foxShadow() +
             from("col_cons1/", {{"spr_col_cons1_bg_tile", "spr_col_cons1_bg_tile_0.png"},
                                 {"spr_boom_shakalaka", "skeleton.json"},
                                 {.name = "spr_col_cons_b", .file = "spr_col_cons_b_0.png", .xo = -64, .yo = 50},
                                 {"spr_col_cons1_rock", "spr_col_cons1_rock_0.png"}}) +
             addColConsItems(colour);
    case Room::rm_col_cons2:
      return courseBackgrounds() + foxShadow() +
             from("col_cons2/", {{"spr_col_box_shadow", "spr_col_box_shadow_0.png"},
                                 {"spr_col_cons2_bg_tile", "spr_col_cons2_bg_tile_0.png"},
                                 {"spr_konfeti", "skeleton.json"},
                                 {"spr_col_box", "box.json"},
                                 {"spr_col_box_bot", "box_2.json"},
                                 {"spr_col_bird", "bird.json"},
                                 {"spr_col_bird_bot", "bird_2.json"},
                                 {"spr_col_car", "car.json"}}) +
             addColConsItems(colour);
    // "spr_col_cons_b" is the same file as in the first cons room, but without the origin set
    // there: here it is centred, and positions cannot be carried over from one room to the other.
    case Room::rm_col_repeat1:
      return foxShadow() +
             Manifest{{"spr_col_bg_tile", "col_rpt1/pattern_repeat_1.png"},
                      {"spr_col_cons_b", "col_cons1/spr_col_cons_b_0.png"},
                      {"spr_col_shelf", "col_cons2/spr_col_cons2_shelf_0.png"}} +
             everyColoursItems();
    // "spr_col_bg_tile" is one name for a different pattern in repeats 1, 2, 5 and 7.
    case Room::rm_col_repeat2:
      return foxShadow() +
             from("col_rpt2/", {{"spr_col_bg_tile", "pattern_repeat_2.png"},
                                {"spr_col_rpt2_brush", "spr_brush_1.png"},
                                {"spr_col_rpt2_brush_b", "spr_brush_0.png"},
                                {"spr_col_rpt2_brush_a", "brush.json"}}) +
             everyColoursItems();
    case Room::rm_col_repeat3:
      return foxShadow() + from("col_rpt3/", {{"spr_col_rpt3_back", "bg_repeat_3_0.png"},
                                              {"spr_col_rpt3_frame_sock", "spr_frame_sock.png"},
                                              {"spr_col_rpt3_sock", "spr_sock_0.png"},
                                              {"spr_col_rpt3_sock_p", "spr_sock_1.png"},
                                              {"spr_col_rpt3_socks_m", "socks.json"}});
    case Room::rm_col_repeat4:
      return foxShadow() +
             from("col_rpt4/", {{"spr_col_rpt4_back", "bg_repeat_4_0.png"}, {"spr_col_rpt4_milk", "milk.json"}}) +
             addRptCups();
    // Only `yo` is set for the flower's frame, so across it the origin stays in the centre.
    case Room::rm_col_repeat5:
      return foxShadow() +
             from("col_rpt5/", {{"spr_col_bg_tile", "pattern_repeat_5.png"},
                                {.name = "spr_col_rpt5_flower_frame", .file = "spr_frame_flower.png", .yo = 159},
                                {"spr_col_rpt5_petal_0", "spr_petal_0.png"},
                                {"spr_petal", "skeleton.json"},
                                {"spr_col_rpt5_petal_1", "spr_petal_1.png"},
                                {"spr_col_rpt5_centre_0", "spr_centre_0.png"},
                                {"spr_col_rpt5_centre_1", "spr_centre_1.png"}});
    // The fire's origin is on its top edge, so it hangs down from the point it is drawn at.
    case Room::rm_col_repeat6:
      return foxShadow() +
             from("col_rpt6/", {{"spr_col_rpt6_back", "bg_repeat_6_0.png"},
                                {.name = "spr_col_rpt6_fire", .file = "spr_fire.png", .xo = 40, .yo = 0},
                                {"spr_col_rpt6_suit", "spr_spacesuit.png"}}) +
             addRptRockets() + everyColoursItems();
    case Room::rm_col_repeat7:
      return foxShadow() + Manifest{{"spr_col_bg_tile", "col_rpt7/pattern_repeat_7.png"}} + addColRpt7_items();
    case Room::rm_col_repeat8:
      return foxShadow() + addRpt8Items();
    // The apples come in alphabetical order, the characters in the order that `addRptChars` gives.
    case Room::rm_col_repeat9:
      return foxShadow() + Manifest{{"spr_col_rpt9_back", "col_rpt9/bg_repeat_9_0.png"}} +
             each(kAlphabetical, "spr_col_rpt9_apl_{}", "col_rpt9/{}_apple_0.png") + addRptChars();
    // Rooms of other courses end here too.
    default:
      return {};
  }
}

}  // namespace brevik
