/*
 * Turns a colour's index or name into its spellings, tints and pictures, all drawn from the
 * `kColours` table. Lookups by index check the range first; lookups by name go through `named`,
 * whose null result becomes an empty value in its callers.
 */
#include "core/colours.hpp"

#include <fmt/core.h>

#include "core/shared.hpp"
#include "core/sprites.hpp"

namespace brevik {
namespace {

bool isColour(int index) { return index >= 0 && index < kColourCount; }

// Only the table's own spelling matches, so "grey" and "violet" find nothing.
const Colour* named(std::string_view name) {
  const auto* found = std::ranges::find(kColours, name, &Colour::name);
  return found == kColours.end() ? nullptr : found;
}

std::string violetIf(bool violet, int index) {
  return violet && getColor(index) == "purple" ? "violet" : getColor_s(index);
}

// `form` chooses which text of an item to copy. For "blue", `word` gives "bluewhale", "blueberry"
// and "knapweed", while `voice` gives "whale", "blueberry" and "flower".
std::array<std::string, 3> words(std::string_view name, std::string_view ColourItem::*form) {
  std::array<std::string, 3> found;
  if (const Colour* colour = named(name)) std::ranges::transform(colour->items, found.begin(), form);
  return found;
}

// An unknown colour name arrives here as an empty word and gives an empty picture without a sprite
// lookup.
Picture itemPicture(std::string_view name, std::string_view word) {
  return word.empty() ? Picture() : sprite(fmt::format("spr_col_{}_{}", name, word));
}

}  // namespace

std::string getColor(int index) { return std::string(isColour(index) ? kColours[index].name : "ETO NASH NOLIK"); }

std::string getColor_s(int index) {
  // Checked here because `getColor` answers a bad index with a filler text, not an empty one.
  if (!isColour(index)) return {};
  return getColor(index) == "gray" ? "grey" : getColor(index);
}

std::string colored(int index) { return violetIf(shared().locale != "en", index); }
std::string russianViolet(int index) { return violetIf(shared().locale == "ru", index); }

std::optional<Color> getColorVal(std::string_view name) {
  const Colour* colour = named(name);
  return colour ? std::optional(colour->display) : std::nullopt;
}

std::array<std::string, 3> getColorItems_n(std::string_view name) { return words(name, &ColourItem::word); }
std::array<std::string, 3> getColorItems_ns(std::string_view name) { return words(name, &ColourItem::voice); }

std::array<Picture, 3> getColorItems(std::string_view name) {
  const auto word = getColorItems_n(name);
  return {itemPicture(name, word[0]), itemPicture(name, word[1]), itemPicture(name, word[2])};
}

Picture getColChars(std::string_view name) { return itemPicture(name, getColorItems_n(name)[0]); }

}  // namespace brevik
