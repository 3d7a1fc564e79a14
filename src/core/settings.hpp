// "settings.ini", the data version, and one-line text files.
#pragma once

#include <string>
#include <string_view>

namespace brevik {

/// A text as a number; 0 when it holds none.
double f_real(std::string_view text);

/// The first line of a text file, or `fallback` when there is no such file.
std::string read_file(std::string_view path, std::string_view fallback = {});
void write_file(std::string_view path, std::string_view value = " ");

/// Whether a code from a file or a server may be used as a language, and so as part of a path.
bool isLanguageCode(std::string_view code);

/// Forgets the chosen language when "upd.map" is missing or older than `version`.
void checkDataVersion(int version);
/// Reads the switches and the language into the shared state, and counts this launch.
void readSettings();
/// Writes a key of the section "main" at once.
void saveSetting(std::string_view key, std::string_view value);

}  // namespace brevik
