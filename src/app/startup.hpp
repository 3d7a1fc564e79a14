// The first room, and the shared state that it sets.
#pragma once

namespace brevik {

/// Reads the settings, the parent record and the profile. Runs once a launch.
void startupSet(int dataVersion);
void openStartRoom();
/// Sends the player from the routing room to the language screen or the game menu.
void routePlayer();

}  // namespace brevik
