/*
 * Answers text lookups in three separate ways: from the kLanguageTexts table, from fixed labels,
 * and from a run-state table that _str fills and L reads in the current language. global_strings
 * empties that last table, so it belongs before the _str calls.
 */
#include "text/legacy.hpp"

#include "text/translations.hpp"

namespace brevik {
namespace {

struct OlderTable {
  std::map<std::string, Record, std::less<>> strings;
};

}  // namespace

void scr_loc_text(std::vector<std::string>& loc_key, std::vector<std::string>& loc_val) {
  constexpr int kOlderKeys = 9;
  // Keys and texts are matched by position, so both tables must hold these nine in the same order.
  loc_key.assign(kTextKeys.begin(), kTextKeys.begin() + kOlderKeys);
  if (!isOneOf(shared().locale, "ru", "en")) return;
  const TextColumn& texts = std::ranges::find(kLanguageTexts, shared().locale, &LanguageTexts::code)->texts;
  loc_val.assign(texts.begin(), texts.begin() + kOlderKeys);
}

std::optional<std::string> getTranslate(std::string_view key, std::string_view language) {
  if (!isOneOf(language, "en", "ru")) return {};
  if (key == "privacyPolicyKey") return language == "en" ? "Privacy policy" : "Политика конфиденциальности";
  if (key == "termsOfUseKey") return language == "en" ? "Terms of Use" : "Условия использования";
  return "---";
}

void global_strings() { runState<OlderTable>() = {}; }

void _str(std::string_view key, std::initializer_list<std::string_view> entries) {
  Record& texts = runState<OlderTable>().strings[std::string(key)];
  for (const std::string_view entry : entries) {
    // The language code is exactly two characters: "en:Hello" sets "en" to "Hello", "en:" sets an
    // empty text, and "eng:Hi" is skipped.
    if (entry.size() > 2 && entry[2] == ':') texts.set(entry.substr(0, 2), entry.substr(3));
  }
}

std::optional<std::string> L(std::string_view key) {
  const auto& strings = runState<OlderTable>().strings;
  const auto found = strings.find(key);
  if (found == strings.end() || !found->second.has(shared().locale)) return {};
  return found->second.text(shared().locale);
}

int get_lang_number(std::string_view code) {
  constexpr std::string_view kCodes[] = {"en", "es", "ru", "de", "fr", "it", "ja", "pl", "pt", "nl", "hu",
                                         "ar", "zh", "iw", "hi", "id", "ko", "ms", "th", "tr", "vi"};
  // An unlisted code is found at the end, 21, and 21 % 21 makes it 0, the same as "en"; "ru" gives
  // 2.
  return int((std::ranges::find(kCodes, code) - kCodes) % std::ssize(kCodes));
}

}  // namespace brevik
