// A whole bake: every source under content/ becomes files under baked/, bundle/ and packs/.
#pragma once

#include "oven.hpp"

namespace bake {

struct Report {
  int baked;                          ///< outputs that were made anew
  std::vector<std::string> mistakes;  ///< each "file:line: what is wrong"
};

Report bakeAll(const Options& options);

}  // namespace bake
