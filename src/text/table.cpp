/*
 * Looks up interface texts by position: a key's index among the keys is the index of its text in
 * the chosen language. Both columns are views held in run state. `ums_scr_loc_text` sets the keys
 * and then the values, so it comes before the first lookup; a later change of locale needs only
 * `ums_scr_change_loc`.
 */
#include "text/table.hpp"

#include "core/shared.hpp"
#include "text/translations.hpp"

namespace brevik {
namespace {

struct TextTable {
  std::span<const std::string_view> loc_key;
  std::span<const std::string_view> loc_val;
};

}  // namespace

void ums_scr_loc_text() {
  runState<TextTable>().loc_key = kTextKeys;
  ums_scr_change_loc();
}

void ums_scr_change_loc() {
  const auto* language = std::ranges::find(kLanguageTexts, shared().locale, &LanguageTexts::code);
  runState<TextTable>().loc_val = (language == std::end(kLanguageTexts) ? kLanguageTexts : language)->texts;
}

std::string ums_get_loc_text(std::string_view key, std::optional<std::string_view> a1,
                             std::optional<std::string_view> a2) {
  if (key.empty()) return "not enough parametres";
  const auto& [keys, values] = runState<TextTable>();
  const auto found = std::ranges::find(keys, key);
  if (found == keys.end()) return "invalid key";
  std::string text(values[found - keys.begin()]);
  for (const auto& value : {a1, a2}) {
    // The search starts from the front for each value. With both given, `a1` has already used up
    // the first marker, so `a2` meets the second; an absent value uses up none.
    if (const size_t at = text.find("$_"); value && at != std::string::npos) text.replace(at, 2, *value);
  }
  return text;
}

}  // namespace brevik
