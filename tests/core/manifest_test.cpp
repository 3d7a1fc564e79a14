/*
 * Pins down the list of pictures room_manifest gives for each room: how many entries, in what
 * order, from which files and with which flags. The room is the only argument, and everything else
 * that shapes the list is read from the object shared() refers to, so the tests go through
 * manifestIn, which fills that object from a State first. One name can stand in a list more than
 * once, which is why lookups by name mostly use named and get the last entry. Every test sets up a
 * Stage before it asks for a list.
 */
#include <fmt/core.h>

#include <map>
#include <ranges>
#include <set>

#include "core/manifest.hpp"
#include "core/shared.hpp"
#include "course/levels.hpp"
#include "support/stage.hpp"

namespace brevik {
namespace {

using testing::UnorderedElementsAreArray;

/// What chooses between the entries of a room.
struct State {
  // Designated initialisers must follow the order of declaration, so moving a field breaks cases
  // such as {.colour = 1, .variant = 1}. A case names just what matters to it, and the defaults
  // here fill in the rest.
  Course course = Course::Colours;
  int colour = 0;
  int variant = 0;
  std::string shape = "circle";
  std::string number = "1";
  int season = 1;
  std::string locale = "en";
};

// Writes all seven fields on every call, including those the case left at their defaults, so
// nothing set for an earlier room leaks into this list. The reference matters: a copy of the
// shared state would leave room_manifest with the old values.
Manifest manifestIn(Room room, const State& state) {
  Shared& now = shared();
  now.cur_learn = state.course;
  now.current_color = state.colour;
  now.Change_col_learn = state.variant;
  now.current_shapes = state.shape;
  now.cur_num = state.number;
  now.Change_Season = state.season;
  now.locale = state.locale;
  return room_manifest(room);
}

/// The entry that stays registered under a name: the last.
const ManifestEntry* named(const Manifest& manifest, std::string_view name) {
  // The first hit from the back is the last entry of that name. The view is a temporary that
  // merely refers to the manifest, so the iterator stays good after it is gone. The pointer
  // returned leads into the manifest, so with a temporary manifest it must be used within the same
  // expression.
  const auto found = std::ranges::find(manifest | std::views::reverse, name, &ManifestEntry::name);
  return found == manifest.rend() ? nullptr : &*found;
}

TEST(Manifests, EachRoomListsAsManyPicturesAsItsLevelNeeds) {
  Stage stage;
  struct Case {
    Room room;
    size_t entries;
    State state = {};
  };
  using enum Room;
  const Case cases[] = {
      {rm_start, 0},
      {rm_check_lang, 0},
      {rm_gymnastic, 0},
      {rm_menu, 130},
      {rm_parental, 129},
      {rm_langsel, 65},
      {rm_menu_game, 32},
      {rm_menu_game, 32, {.season = 0}},
      {rm_menu_map, 120},
      {rm_menu_map, 117, {.course = Course::Shapes}},
      {rm_menu_map, 97, {.course = Course::Emotions}},
      {rm_trans, 118, {.course = Course::Numbers}},
      {rm_col_intro, 5},
      {rm_col_outro, 3},
      {rm_way1, 7},
      {rm_way2, 21},
      {rm_way3, 23},
      {rm_col_learn, 26, {.colour = 1, .variant = 1}},
      {rm_col_learn, 11, {.colour = 3, .variant = 0}},
      {rm_col_learn, 13, {.colour = 0, .variant = 0}},
      {rm_col_learn, 18, {.colour = 2, .variant = 2}},
      {rm_col_learn, 24, {.colour = 10, .variant = 1}},
      {rm_col_cons1, 19},
      {rm_col_cons2, 23, {.colour = 10}},
      {rm_col_repeat1, 37},
      {rm_col_repeat2, 38},
      {rm_col_repeat3, 6},
      {rm_col_repeat4, 25},
      {rm_col_repeat5, 8},
      {rm_col_repeat6, 48},
      {rm_col_repeat7, 26},
      {rm_col_repeat8, 71},
      {rm_col_repeat9, 24},
      {rm_shapes_intro, 2},
      {rm_shapes_outro, 1},
      {rm_shapes_learn, 3},
      {rm_shapes_cons1, 6},
      {rm_shapes_cons2, 6},
      {rm_shapes_repeat1, 9},
      {rm_shapes_repeat2, 25},
      {rm_shapes_repeat3, 11},
      {rm_shapes_repeat4, 13},
      {rm_shapes_repeat5, 13},
      {rm_shapes_repeat6, 17},
      {rm_shapes_repeat7, 17},
      {rm_shapes_repeat8, 31},
      {rm_shapes_repeat9, 30},
      {rm_emotions_intro, 1},
      {rm_emotions_outro, 1},
      {rm_emotions_repeat1, 17},
      {rm_emotions_repeat2, 14},
      {rm_emotions_repeat3, 5},
      {rm_emotions_repeat4, 11},
      {rm_emotions_repeat5, 6},
      {rm_emotions_repeat6, 2},
      {rm_emotions_repeat7, 18},
      {rm_emotions_repeat8, 8},
      {rm_emotions_repeat9, 14},
      {rm_emotions_repeat10, 4},
      {rm_numbers_intro, 1},
      {rm_numbers_outro, 4},
      {rm_numbers_learn, 38, {.number = "0"}},
      {rm_numbers_learn, 39, {.number = "7"}},
      {rm_numbers_learn, 38, {.number = "11"}},
      {rm_numbers_learn, 39, {.number = "12"}},
      {rm_numbers_learn, 39, {.number = "20"}},
      {rm_numbers_repeat1, 7},
      {rm_numbers_repeat2, 5},
      {rm_numbers_repeat3, 2},
      {rm_numbers_repeat4, 2},
      {rm_numbers_repeat5, 17},
      {rm_numbers_repeat6, 23},
      {rm_numbers_repeat7, 13},
      {rm_numbers_repeat8, 12},
      {rm_numbers_repeat9, 1},
  };
  for (const Case& room : cases) {
    // Several rows share a room, so the message adds colour, variant and number run together: the
    // row with colour 1 and variant 1 prints 111, the last digit being the default number.
    EXPECT_THAT(manifestIn(room.room, room.state), SizeIs(room.entries))
        << roomName(room.room) << " " << room.state.colour << room.state.variant << room.state.number;
  }
}

TEST(Manifests, TheLearnLevelsReadTheFilesOfTheirColourAndNumber) {
  Stage stage;
  const Manifest cards = manifestIn(Room::rm_col_learn, {.colour = 1, .variant = 1});
  // Counted by file, not by name: 11 of the 26 entries listed for this colour and variant read the
  // same picture.
  EXPECT_EQ(std::ranges::count(cards, "col_learn/col_1/kard.png", &ManifestEntry::file), 11);
  EXPECT_FALSE(named(cards, "spr_bg_learn_col"));
  // The folder does not simply follow the colour: colour 8 with variant 2 takes this picture from
  // col_0.
  EXPECT_EQ(named(manifestIn(Room::rm_col_learn, {.colour = 8, .variant = 2}), "spr_col_plashka")->file,
            "col_learn/col_0/plashka.png");

  struct Case {
    const char* number;
    const char* fox;
    const char* scene;  ///< the first picture of the number's own scene
    bool secondScene;
  };
  // The traits change at different numbers, so the rows sit around those borders. 10 and 11 share
  // a fox and a scene name, yet only 11 reads from its own folder; by 13 the scene's name has
  // changed too. 7 and 9 have a second scene, 0 and 10 do not.
  for (const Case& level : {Case{"0", "fox_boat.json", "spr_bg_stage1", false},
                            {"7", "fox_7.json", "spr_bg_stage1", true},
                            {"9", "fox_boat.json", "spr_bg_stage1", true},
                            {"10", "fox.json", "spr_bg_stage1", false},
                            {"11", "fox.json", "spr_bg_stage1", false},
                            {"13", "fox_balloon.json", "spr_bgp_stage1", false},
                            {"15", "fox_balloon.json", "spr_bgp_stage1", false}}) {
    const Manifest manifest = manifestIn(Room::rm_numbers_learn, {.number = level.number});
    EXPECT_EQ(manifest.front().file, fmt::format("numbers_game/learn/fox_number/{}", level.fox)) << level.number;
    EXPECT_EQ(bool(named(manifest, "spr_bg2_stage1")), level.secondScene) << level.number;
    // A forward search that keeps the iterator, because the check below looks at the entries that
    // follow; named would give a bare pointer.
    const auto scene = std::ranges::find(manifest, level.scene, &ManifestEntry::name);
    ASSERT_NE(scene, manifest.end());
    // A scene that starts with spr_bgp_stage1 has one more entry before the number, hence two
    // steps instead of one. The std::string makes this a comparison of text; two bare char
    // pointers would compare addresses.
    EXPECT_EQ(std::next(scene, level.scene == std::string("spr_bgp_stage1") ? 2 : 1)->name, "spr_num_stage1");
    // Compared as integers, since as text "7" would sort after "11". The two checks below work
    // both ways: from 11 up the path must start with the folder, and below 11 it must not.
    const bool ownFolder = std::atoi(level.number) >= 11;
    EXPECT_EQ(scene->file.starts_with(fmt::format("numbers_game/learn/scenes/number_{}/", level.number)), ownFolder);
    EXPECT_EQ(named(manifest, "spr_num_boat")->file.starts_with("numbers_game/learn/pogruzka11_20/"), ownFolder);
    // Each picture belongs to one stage, and is read as the stage before it ends from the third stage on.
    for (const ManifestEntry& entry : manifest) {
      std::vector<int> stages;
      for (int stage = 0; stage < 4; ++stage) {
        if (std::ranges::count(learnStagePictures(stage), entry.name) > 0) stages.push_back(stage);
      }
      // Has to stop the test here, because stages[0] below would read an empty vector for a
      // picture that no stage claims. Stages count from 0, so the later ones are 2 and 3.
      ASSERT_THAT(stages, SizeIs(1)) << entry.name;
      EXPECT_EQ(entry.later, stages[0] >= 2) << entry.name;
    }
  }
}

TEST(Manifests, TheMapKeepsItsButtonsAndCloudsButReadsItsSceneryAndAvatarsAgain) {
  Stage stage;
  struct Case {
    Course course;
    long persistent;
    const char* crown;
  };
  // Set beside the totals in the first test, the persistent counts explain the differences between
  // courses: 120 - 78, 117 - 75 and 97 - 55 all leave 42 entries that are not kept.
  for (const Case& map : {Case{Course::Colours, 78, "parental/bg_trees_crown.png"},
                          {Course::Shapes, 75, "parental/bg_trees_crown.png"},
                          {Course::Emotions, 55, "parental/bg_trees_crown.png"},
                          {Course::Numbers, 75, "map_numbers/liana.png"}}) {
    for (const Room room : {Room::rm_menu_map, Room::rm_trans}) {
      const Manifest manifest = manifestIn(room, {.course = map.course});
      EXPECT_EQ(std::ranges::count(manifest, true, &ManifestEntry::p), map.persistent) << int(map.course);
      EXPECT_EQ(named(manifest, "spr_pc_trees_crown")->file, map.crown);
      EXPECT_EQ(bool(named(manifest, "spr_mc_light")), map.course == Course::Numbers);

      // Gathers the p flags of each name in list order. Dropping the names with a single flag
      // leaves those listed more than once, and as the map is sorted by name, the three grasses
      // can be expected in a fixed order.
      std::map<std::string, std::vector<bool>> kept;
      for (const ManifestEntry& entry : manifest) kept[entry.name].push_back(entry.p);
      std::erase_if(kept, [](const auto& name) { return name.second.size() == 1; });
      using Twice = std::pair<const std::string, std::vector<bool>>;
      const std::vector twice{true, false};  // the scenery's own, loaded after the persistent one
      EXPECT_THAT(kept, ElementsAre(Twice("spr_mc_grass_1", twice), Twice("spr_mc_grass_2", twice),
                                    Twice("spr_mc_grass_3", twice)));
      EXPECT_FALSE(named(manifest, "spr_avatar_0")->p);
      EXPECT_EQ(manifest.back().name, "spr_col_fg");
    }
  }
  // Of the two entries under this name, named picks the second, which is the scenery's own.
  EXPECT_EQ(named(manifestIn(Room::rm_menu_map, {.course = Course::Numbers}), "spr_mc_grass_3")->file,
            "map_numbers/big_spr_whale.png");
}

TEST(Manifests, TheMapHasAButtonForEveryLevelOfItsCourse) {
  for (const Build kind : {Build::Phone, Build::Desktop}) {
    Stage stage{{.run = 2, .build = kind}};
    for (const Course course : kCourses) {
      const Manifest map = manifestIn(Room::rm_menu_map, {.course = course});
      for (const std::string& level : levelList(course)) {
        // A level's button is found by its name alone: the level's own name behind the prefix
        // spr_mc_. A level added to a course therefore needs a persistent entry of that name in
        // the map's list.
        const ManifestEntry* button = named(map, "spr_mc_" + level);
        ASSERT_TRUE(button) << level;
        EXPECT_TRUE(button->p) << level;
      }
    }
  }
}

TEST(Manifests, TheLanguageChangesOnlyTheLogoAndSummerOnlyTheFolders) {
  Stage stage;
  // Pairs the two lists by position, so it also demands equal sizes and the same names in the same
  // order. After a size mismatch the loop stops at the shorter list instead of reading past its
  // end.
  const auto differences = [](const Manifest& one, const Manifest& other) {
    std::vector<std::pair<std::string, std::string>> changed;
    EXPECT_EQ(one.size(), other.size());
    for (size_t i = 0; i < std::min(one.size(), other.size()); ++i) {
      EXPECT_EQ(one[i].name, other[i].name);
      if (one[i].name == "spr_col_fg") continue;  // drawn at random
      if (one[i].file != other[i].file) changed.emplace_back(one[i].file, other[i].file);
    }
    return changed;
  };
  using Changes = std::vector<std::pair<std::string, std::string>>;
  // The parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(differences(manifestIn(Room::rm_menu, {.locale = "en"}), manifestIn(Room::rm_menu, {.locale = "ru"})),
            (Changes{{"profile/spr_name_logo_eng.png", "profile/spr_name_logo.png"}}));

  for (const Room room : {Room::rm_menu, Room::rm_langsel, Room::rm_menu_game, Room::rm_parental, Room::rm_menu_map}) {
    const Changes changes = differences(manifestIn(room, {.season = 0}), manifestIn(room, {.season = 1}));
    // Without this, a room that ignored the season would pass, as the loop below would have
    // nothing to check.
    EXPECT_THAT(changes, Not(IsEmpty())) << roomName(room);
    for (const auto& [winter, summer] : changes) {
      if (winter == "menu_game/bg.png") {
        EXPECT_EQ(summer, "menu_game/summer/map.png");
        continue;
      }
      // Splits after the last slash: a/b.png gives 2, and so a/summer/b.png. With no slash, npos +
      // 1 wraps to 0 and the whole name goes behind summer/.
      const size_t folder = winter.rfind('/') + 1;
      EXPECT_EQ(summer, winter.substr(0, folder) + "summer/" + winter.substr(folder)) << roomName(room);
    }
  }
  const Manifest gameMenu = manifestIn(Room::rm_menu_game, {.season = 0});
  EXPECT_EQ(std::ranges::count(gameMenu, true, &ManifestEntry::p), 17) << "the avatars, the landscape and its buttons";
}

TEST(Manifests, OnlyTheMenusKeepPicturesForTheRunAndFourHaveTheirOwnOrigin) {
  Stage stage;
  std::set<std::string> placed;
  std::set<Room> keeping;
  for (int room = 0; room < kRoomCount; ++room) {
    // Both sets swallow repeats, so a picture found under all three variants is still recorded
    // once.
    for (const int variant : {0, 1, 2}) {
      for (const ManifestEntry& entry : manifestIn(Room(room), {.variant = variant})) {
        if (entry.p) keeping.insert(Room(room));
        // Tests whether an origin is given, not whether it differs from zero, so the fire's 40 0
        // keeps its zero. A missing half is written as -1000: the border sets only xo and reads
        // 259 -1000.
        if (entry.xo || entry.yo) {
          placed.insert(fmt::format("{} {} {} {}", roomName(Room(room)), entry.name, entry.xo.value_or(-1000),
                                    entry.yo.value_or(-1000)));
        }
      }
    }
  }
  EXPECT_THAT(keeping, UnorderedElementsAreArray(
                           {Room::rm_menu, Room::rm_parental, Room::rm_menu_game, Room::rm_menu_map, Room::rm_trans}));
  // Five lines for four pictures, since the border is listed in two rooms.
  EXPECT_THAT(placed, UnorderedElementsAreArray({
                          "rm_col_cons1 spr_col_cons_b -64 50",
                          "rm_col_repeat5 spr_col_rpt5_flower_frame -1000 159",
                          "rm_col_repeat6 spr_col_rpt6_fire 40 0",
                          "rm_menu_map spr_mc_border 259 -1000",
                          "rm_trans spr_mc_border 259 -1000",
                      }));
}

}  // namespace
}  // namespace brevik
