#include "app/drawn_sizes.hpp"

#include <utility>

namespace brevik {
namespace {

constexpr std::pair<const char*, float> kDrawnSizes[] = {
#include "app/drawn_sizes.inc"
};

}  // namespace

std::map<std::string, float, std::less<>> drawnSizes() {
  std::map<std::string, float, std::less<>> sizes;
  for (const auto& [file, size] : kDrawnSizes) sizes.emplace(file, size);
  return sizes;
}

}  // namespace brevik
