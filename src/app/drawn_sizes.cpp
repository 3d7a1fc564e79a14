/*
 * Turns two tables, compiled in from .inc files, into maps that can be searched by name. The first
 * maps a page file to one size, the second a room to its own map of page files. Both are built
 * anew on each call.
 */
#include "app/drawn_sizes.hpp"

#include <utility>

#include "engine/gfx/graphics.hpp"

namespace brevik {
namespace {

constexpr std::pair<const char*, float> kDrawnSizes[] = {
#include "app/drawn_sizes.inc"
};

struct Least {
  const char* room;
  const char* file;
  Graphics::Least size;
};

constexpr Least kLeastSizes[] = {
#include "app/least_sizes.inc"
};

}  // namespace

std::map<std::string, float, std::less<>> drawnSizes() {
  std::map<std::string, float, std::less<>> sizes;
  for (const auto& [file, size] : kDrawnSizes) sizes.emplace(file, size);
  return sizes;
}

std::map<std::string, std::map<std::string, Graphics::Least, std::less<>>, std::less<>> leastSizes() {
  std::map<std::string, std::map<std::string, Graphics::Least, std::less<>>, std::less<>> sizes;
  // The first row of a room makes its inner map. If a file is listed twice for a room, emplace
  // keeps the earlier row.
  for (const auto& [room, file, size] : kLeastSizes) sizes[room].emplace(file, size);
  return sizes;
}

}  // namespace brevik
