// The four courses as lists of level ids, and the room that each id opens.
#pragma once

#include "core/shared.hpp"

namespace brevik {

/// In play order; empty for `Course::None`.
const std::vector<std::string>& levelList(Course course);
/// 40 for `Course::None`.
int getLevelCount(Course course);
/// The levels of all four courses.
int levelsInAll();
/// "colors", "shapes", "emotions" or "numbers"; empty for `Course::None`.
std::string get_learn(Course course = shared().cur_learn);

struct LevelRoom {
  Room room;
  int parameter;  ///< colour index or shape group; 0 for an intro or outro; else -1
  int index;      ///< in the course's list; -1 when it is not there
  bool operator==(const LevelRoom&) const = default;
};

/// Resolves a level id in the current course, and keeps its digits in `cur_num`.
std::optional<LevelRoom> colGetLvlRoom(std::string_view item);

}  // namespace brevik
