// Starting and ending levels, and recording how far the child has come.
#pragma once

#include "core/shared.hpp"

namespace brevik {

/// How a level leads to the next: at once, or through the transition room.
enum class Walk { No, Yes };

/// Starts a level of the current course. An index past the end of its list ends the course.
void colStartLvl(int index);
/// Ends the current level. A due eye break comes first, whatever the walk.
void colNextLvl(Walk walk = Walk::No);
/// Makes a level of the current course the current one, and saves the profile.
void colSetProgress(int index);
/// Marks the current course finished, and starts another.
void auto_continue();

/// The highest level index started in a course; -1 for `Course::None`.
int getLevelProgress_v(Course course);
/// The levels finished in all four courses.
int levelsDone();

}  // namespace brevik
