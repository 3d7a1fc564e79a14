// The older text routines, kept for older callers.
#pragma once

#include "core/shared.hpp"

namespace brevik {

/// The first nine keys, in Russian and English only; any other language leaves the values as they were.
void scr_loc_text(std::vector<std::string>& loc_key, std::vector<std::string>& loc_val);
/// The two link labels; nothing in a language that has none.
std::optional<std::string> getTranslate(std::string_view key, std::string_view language = shared().locale);

/// Starts the map-based table afresh.
void global_strings();
/// Registers a key with entries such as "en:Hello".
void _str(std::string_view key, std::initializer_list<std::string_view> entries);
/// The key's text in the current language.
std::optional<std::string> L(std::string_view key);

int get_lang_number(std::string_view code);

}  // namespace brevik
