// Templates: `for:` repeats the map that holds it, and `{name}` or `{name * 2}` is filled in below it.
#pragma once

#include <map>

#include "source.hpp"

namespace bake {

/// Shared lists of values or rows, by name.
using Tables = std::map<std::string, Node>;

/// The documents that one document stands for.
std::vector<Node> expandTemplates(const Node& document, const Tables& tables);

}  // namespace bake
