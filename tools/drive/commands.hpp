// Line mode and the subcommands. Each throws, naming the seed and the frame, when something fails.
#pragma once

#include <iosfwd>

#include "drive/scenario.hpp"

namespace brevik {

/// One command a line in; one line of JSON out.
void lineMode(Session& session, std::istream& in, std::ostream& out);

/// Lets the player finish what is open. Throws when it cannot, or when something was `missing`.
void playToEnd(Session& session, const std::function<void()>& afterEachFrame = {});

/// On a first and a later run, with voices on and off, at 2:1 and 4:3.
void playthrough(const Scenario& scenario, const Setup& setup);
void monkey(const Scenario& scenario, const Setup& setup);
void gallery(const Scenario& scenario, const Setup& setup, const std::string& folder);
/// Draws each frame where it changed, then whole, and fails where the two differ.
void redraw(const Scenario& scenario, const Setup& setup, Frames mostFrames);
/// Gives one JSON object.
/// With `downloading`, every other block of frames runs while a pack downloads, and is reported apart.
std::string bench(const Scenario& scenario, const Setup& setup, Frames mostFrames, bool downloading);
/// One child from an empty save folder through every level of the four courses, in one process, by touch alone.
std::string benchWholeGame(const Setup& setup);

}  // namespace brevik
