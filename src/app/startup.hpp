// The first room, and the shared state that it sets.
#pragma once

namespace brevik {

/// Reads the settings, the parent record and the profile. Runs once a launch.
void startupSet(int dataVersion);
void openStartRoom();

}  // namespace brevik
