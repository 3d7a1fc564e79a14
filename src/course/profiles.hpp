// One saved record for each child, and the parent record that names the current one.
#pragma once

#include "core/shared.hpp"

namespace brevik {

inline constexpr std::string_view kParentFile = "parent.dat";
inline constexpr int kFoxAvatar = 11;

/// Whether a text is 32 lower-case hex digits, and so may name a profile's file.
bool isGuid(std::string_view text);

/// Makes and saves a profile, without making it current.
Record createPlayer(std::string_view name, const Record::Value& age, int icon);
/// Opens every level of every course, in memory.
Record& unlockAllLevels(Record& record);
/// The guids of the saved profiles.
std::vector<std::string> getProfiles();
/// Nothing when `guid` is none, or its file cannot be read in so many tries.
std::optional<Record> loadProfile(std::string_view guid, int tries = 1);
void saveProfile(const Record& record);
/// Makes a saved profile the current one, and saves the parent record.
void makeCurrent(Record record);

/// The current profile. Where there is none, the standard one is made first.
Record& profile();
inline void saveProfile() { saveProfile(profile()); }
/// Makes the standard profile current, and opens the game menu.
void standat_acc();

/// A missing or unknown avatar shows the fox. Needs the avatars in the room's manifest.
Picture avatarOf(const Record& record);

/// "colors_p" and its like: the highest level index started.
std::string progressKey(Course course);
/// "last_l_0" and its like: the level index started last.
std::string lastLevelKey(Course course);
/// Brings the current profile up to date, in memory.
void upgrade_ver();

}  // namespace brevik
