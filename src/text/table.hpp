// The written texts of the interface, in the language that the table was last built for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brevik {

/// Builds the table for `locale`.
void ums_scr_loc_text();
/// The same, keeping the keys.
void ums_scr_change_loc();

/// Each value given takes the place of the next "$_". A key that is not there gives "invalid key".
std::string ums_get_loc_text(std::string_view key = {}, std::optional<std::string_view> a1 = {},
                             std::optional<std::string_view> a2 = {});

}  // namespace brevik
