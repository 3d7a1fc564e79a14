/*
 * Turns a level id such as "col_12" into a room, a parameter and a place in the course's list. The
 * id is split into letters and digits, resolve picks the room by course and letters, and staged
 * works out which stage and which colour or shape a number means. The lists hold the play order,
 * and the map uses a position in them as the level's index.
 */
#include "course/levels.hpp"

#include <fmt/core.h>

#include <charconv>

namespace brevik {
namespace {

using Ids = std::vector<std::string>;

/// Ids with the same letters, counting up.
struct Run {
  std::string_view letters;
  int from;
  // Included in the run, so leaving it out gives a single id.
  int to = from;
};

void append(Ids& ids, std::initializer_list<Run> runs) {
  for (const Run& run : runs) {
    for (int n = run.from; n <= run.to; ++n) ids.push_back(fmt::format("{}{}", run.letters, n));
  }
}

struct LevelLists {
  // Progress is counted in positions of these lists, so an id put anywhere but at the end shifts
  // the levels behind it. Numbers need not rise: "repemotions3" comes before "repemotions2".
  LevelLists() {
    // clang-format off
    append(col_levels_i, {{"way", 1, 3}, {"col_", 1, 10}, {"rep", 1, 2}, {"col_", 11, 16}, {"rep", 3, 4},
                          {"col_", 17, 25}, {"rep", 5, 6}, {"col_", 26, 34}, {"rep", 7, 9}, {"col_", 35}});
    append(shapes_levels_i, {{"shapes", 1, 10}, {"repshapes", 1, 3}, {"shapes", 11, 16}, {"repshapes", 4, 6},
                             {"shapes", 17, 22}, {"repshapes", 7, 9}, {"shapes", 23}});
    append(emotions_levels_i, {{"emotions", 1}, {"repemotions", 1}, {"repemotions", 3}, {"repemotions", 2},
                               {"repemotions", 4, 10}, {"emotions", 2}});
    append(numbers_levels_i, {{"numbersintro", 1}, {"numbers", 1, 3}, {"repnumbers", 1, 2}, {"numbers", 4, 6},
                              {"repnumbers", 6}, {"repnumbers", 4, 5}, {"numbers", 7, 9}, {"repnumbers", 3},
                              {"repnumbers", 7}, {"numbers", 0}, {"numbers", 10}, {"numoutro", 1}});
    // clang-format on
    if (build() == Build::Desktop) append(numbers_levels_i, {{"repnumbers", 8}, {"numbers", 11, 20}});
  }

  Ids none;
  Ids col_levels_i;
  Ids shapes_levels_i;
  Ids emotions_levels_i;
  Ids numbers_levels_i;
};

using Target = std::pair<std::string, int>;  ///< a room's name, and the level's parameter

/// An intro, then three stages for each colour or shape, then an outro.
Target staged(std::string_view prefix, int n, int outro) {
  constexpr const char* kStages[] = {"learn", "cons1", "cons2"};
  if (n < 1) return {};
  if (n == 1 || n == outro) return {fmt::format("{}{}", prefix, n == 1 ? "intro" : "outro"), 0};
  // Numbers go in threes from 2: n = 5 gives (5 - 2) % 3 = 0, "learn", and (5 - 2) / 3 = 1, the
  // second colour or shape.
  return {fmt::format("{}{}", prefix, kStages[(n - 2) % 3]), (n - 2) / 3};
}

Target resolve(Course course, std::string_view letters, int n) {
  const auto numbered = [n](std::string_view prefix) { return Target{fmt::format("{}{}", prefix, n), -1}; };
  if (course == Course::Colours) {
    if (letters == "way") return numbered("rm_way");
    if (letters == "col") return staged("rm_col_", n, 35);
    if (letters == "rep") return numbered("rm_col_repeat");
  } else if (course == Course::Shapes) {
    if (letters == "shapes") return staged("rm_shapes_", n, 23);
    if (letters == "repshapes") return numbered("rm_shapes_repeat");
  } else if (course == Course::Emotions) {
    // An n above 2 would pass staged's outro test and name a stage room, so it is kept out here.
    if (letters == "emotions" && n <= 2) return staged("rm_emotions_", n, 2);
    if (letters == "repemotions") return numbered("rm_emotions_repeat");
  } else if (course == Course::Numbers) {
    if (letters == "numoutro") return {"rm_numbers_outro", 0};
    if (letters == "numbersintro" && n == 1) return {"rm_numbers_intro", 0};
    if (letters == "numbersintro" || letters == "numbers") return {"rm_numbers_learn", -1};
    if (letters == "repnumbers") return numbered("rm_numbers_repeat");
  }
  return {};
}

}  // namespace

const Ids& levelList(Course course) {
  const auto& lists = runState<LevelLists>();
  // None stands at -1, so adding 1 puts the empty list in slot 0.
  return *std::array{&lists.none, &lists.col_levels_i, &lists.shapes_levels_i, &lists.emotions_levels_i,
                     &lists.numbers_levels_i}[int(course) + 1];
}

int getLevelCount(Course course) { return course == Course::None ? 40 : int(levelList(course).size()); }

int levelsInAll() {
  int levels = 0;
  for (const Course course : kCourses) levels += getLevelCount(course);
  return levels;
}

std::string get_learn(Course course) {
  return std::array{"", "colors", "shapes", "emotions", "numbers"}[int(course) + 1];
}

std::optional<LevelRoom> colGetLvlRoom(std::string_view item) {
  std::string letters;
  std::string digits;
  for (const char c : item) {
    if (std::isalpha(uint8_t(c))) letters += c;
    if (std::isdigit(uint8_t(c))) digits += c;
  }
  int n = 0;
  // With no digits, or too many for an int, n stays 0, which staged turns into an empty name.
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Set even when no room is found.
  shared().cur_num = digits;

  const auto [name, parameter] = resolve(shared().cur_learn, letters, n);
  const auto room = roomNamed(name);
  if (!room) return {};
  const Ids& ids = levelList(shared().cur_learn);
  const auto found = std::ranges::find(ids, item);
  // An id can have a room without being listed: "numbers11" gives index -1 unless the build is
  // Desktop.
  return LevelRoom{*room, parameter, found == ids.end() ? -1 : int(found - ids.begin())};
}

}  // namespace brevik
