/*
 * Edits drawings as text, without parsing the SVG. Recolouring, tinting and flattening all pass
 * through the one scan in `withColours`, and `swapsOf` uses that scan to see which colours occur.
 * The other functions wrap a drawing in groups, masks or copies. Ids are made from digests, so
 * differing variants of a drawing can share one picture and equal input gives equal text.
 */
#include "markup.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

/// Passes every colour through `change`. Definitions are renamed after `salt`, since they now differ from their
/// originals.
Markup withColours(const Markup& drawing, const std::string& salt, const std::function<Rgb(Rgb)>& change) {
  Markup result;
  size_t done = 0;
  for (size_t at = 0; (at = drawing.find('#', at)) != drawing.npos; ++at) {
    size_t end = at + 1;
    // Letters, digits and dashes are taken as one word, so a reference such as `#def-12` is
    // rejected whole instead of being read as the colour `#def`.
    while (end < drawing.size() && (std::isalnum(static_cast<unsigned char>(drawing[end])) || drawing[end] == '-'))
      ++end;
    const auto colour = parseColour(std::string_view(drawing).substr(at, end - at));
    // After `&` the digits are a character reference, as in `&#123456;`, not a colour. What is
    // skipped stays behind `done` and is copied with the next piece.
    if (!colour || (at > 0 && drawing[at - 1] == '&')) continue;
    result.append(drawing, done, at - done).append(change(*colour).hex());
    done = end;
  }
  result.append(drawing, done);
  // Ids and the references to them change together, so links within the drawing still hold.
  return replaced(std::move(result), kDefinitionPrefix, std::string(kDefinitionPrefix) + digest(salt).substr(0, 6));
}

}  // namespace

std::string Rgb::hex() const {
  const auto byte = [](double part) { return std::lround(std::clamp(part, 0.0, 1.0) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

std::optional<Rgb> parseColour(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
  if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) return std::nullopt;
  // One digit per part in the short form, two in the long. `#F80` gives 15/15, 8/15 and 0/15,
  // which `hex` writes as `#FF8800`.
  const size_t digits = text.size() / 3;
  const auto part = [&](size_t index) {
    return std::stoi(std::string(text.substr(1 + index * digits, digits)), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
  };
  return Rgb{part(0), part(1), part(2)};
}

Rgb colourOf(const Node& node) {
  // No colour means white, which leaves a drawing unchanged as a tint.
  if (!node) return {};
  const auto colour = parseColour(node.text());
  if (!colour) node.fail(fmt::format("'{}' is not a colour such as \"#FD3A1B\"", node.value));
  return *colour;
}

Swaps swapsOf(const Node& recolor, const Markup& drawing) {
  Swaps swaps;
  for (const Node& entry : recolor.entries()) {
    const Rgb old = colourOf(textNode("", entry.key, entry.where));
    bool used = false;
    // Run only for its visits to each colour; the text it returns is dropped.
    withColours(drawing, "", [&](Rgb colour) {
      used = used || colour.hex() == old.hex();
      return colour;
    });
    if (!used && !drawing.empty()) entry.fail(fmt::format("the drawing has no colour {}", entry.key));
    swaps[old.hex()] = colourOf(entry).hex();
  }
  return swaps;
}

Markup recoloured(const Markup& drawing, const Swaps& swaps) {
  if (swaps.empty()) return drawing;
  std::string salt;
  for (const auto& [from, to] : swaps) salt += from + to;
  // Each colour is looked up once, as it was in the source, so swapping A to B and B to A
  // exchanges them.
  return withColours(drawing, salt, [&](Rgb colour) {
    const auto found = swaps.find(colour.hex());
    return found == swaps.end() ? colour : *parseColour(found->second);
  });
}

Markup tinted(const Markup& drawing, Rgb tint) {
  if (tint == Rgb{}) return drawing;
  // Parts are multiplied: `#808080` under a tint of `#FF0000` becomes `#800000`.
  return withColours(drawing, "tint" + tint.hex(), [&](Rgb colour) { return colour * tint; });
}

Markup silhouette(const Markup& drawing, Rgb colour) {
  const Markup flat = withColours(drawing, "flat" + colour.hex(), [&](Rgb) { return colour; });
  // The group's fill reaches shapes that set none, which SVG would otherwise paint black.
  return fmt::format(R"(<g fill="{}">{}</g>)", colour.hex(), flat);
}

Markup transformed(const Markup& drawing, const std::string& transform, double alpha) {
  return fmt::format(R"(<g transform="{}" opacity="{}">{}</g>)", transform, alpha, drawing);
}

Markup outlined(const Markup& drawing, double width, Rgb colour) {
  constexpr int kCopies = 24;
  const Markup flat = silhouette(drawing, colour);
  const std::string id = std::string(kDefinitionPrefix) + digest(flat);
  Markup rim = fmt::format(R"(<defs><g id="{}">{}</g></defs>)", id, flat);
  // The copies stand 15 degrees apart on a circle of radius `width`: at width 4, copy 0 is moved
  // by (4, 0) and copy 6 by (0, 4). The drawing goes last, to lie on top.
  for (int copy = 0; copy < kCopies; ++copy) {
    const double angle = 2 * std::numbers::pi * copy / kCopies;
    rim +=
        fmt::format(R"(<use href="#{}" x="{:.3f}" y="{:.3f}"/>)", id, width * std::cos(angle), width * std::sin(angle));
  }
  return rim + drawing;
}

Markup masked(const Markup& drawing, const Markup& shape) {
  // Colour names are out of reach of a later tint, which would otherwise darken the mask.
  const Markup white = replaced(silhouette(shape, {}), "#FFFFFF", "white");
  // A mask shows nothing outside its region, so whatever lies beyond 4000 units from the origin on
  // either axis is cut off.
  return fmt::format(R"~(<mask id="{0}{1}" maskUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000">)~"
                     R"~({2}</mask><g mask="url(#{0}{1})">{3}</g>)~",
                     kDefinitionPrefix, digest(white), white, drawing);
}

Markup fitted(const Markup& drawing, Point size) {
  return fmt::format(R"(<g data-fit-w="{}" data-fit-h="{}">{}</g>)", size.x, size.y, drawing);
}

}  // namespace bake
