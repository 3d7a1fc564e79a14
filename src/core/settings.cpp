/*
 * Keeps the settings and the data version in small files and turns their text into checked values.
 * `readSettings` fills the shared state and writes the raised launch count back at once.
 */
#include "core/settings.hpp"

#include <charconv>

#include "core/log.hpp"
#include "core/shared.hpp"
#include "engine/store/files.hpp"

namespace brevik {
namespace {

constexpr std::string_view kSettingsFile = "settings.ini";
constexpr std::string_view kVersionFile = "upd.map";
constexpr double kMostRuns = 1e9;

}  // namespace

double f_real(std::string_view text) {
  std::string digits(text);
  std::erase(digits, ' ');
  // `std::from_chars` does not accept a leading plus. With the spaces gone as well, "+1 000" reads
  // as 1000.
  if (digits.starts_with('+')) digits.erase(0, 1);
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The parser also accepts "inf" and "nan", which must not reach callers.
  return std::isfinite(value) ? value : 0;
}

std::string read_file(std::string_view path, std::string_view fallback) {
  const auto text = files().read(path);
  return text ? text->substr(0, text->find_first_of("\r\n")) : std::string(fallback);
}

void write_file(std::string_view path, std::string_view value) { files().write(path, value); }

bool isLanguageCode(std::string_view code) {
  return code.size() >= 2 && code.size() <= 8 &&
         std::ranges::all_of(code, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

void checkDataVersion(int version) {
  const auto stored = Record::load(kVersionFile);
  // A missing file counts as older, so a first launch also resets the language.
  const bool older = !stored || stored->number("ver") < version;
  if (stored) dlog(older ? "ver update true" : "ver update false");
  if (!older) return;
  saveSetting("lang", kNoLanguage);
  Record().set("ver", version).save(kVersionFile);
}

void readSettings() {
  IniFile ini(kSettingsFile);
  Shared& state = shared();
  state.sound = ini.get("main", "sound", "1") == "1";
  state.music = ini.get("main", "music", "1") == "1";
  // Clamped before the cast, because a double beyond the range of `int` has no defined conversion;
  // the limit also leaves room for the 1.
  state.runCount = int(std::clamp(f_real(ini.get("rate", "runCnt", "0")), 0.0, kMostRuns)) + 1;
  state.locale = ini.get("main", "lang", kNoLanguage);
  if (!isLanguageCode(state.locale)) state.locale = kNoLanguage;
  ini.set("rate", "runCnt", std::to_string(state.runCount)).save();
}

void saveSetting(std::string_view key, std::string_view value) {
  IniFile(kSettingsFile).set("main", key, value).save();
}

}  // namespace brevik
