/*
 * Turns UTF-8 text into pictures through the shaper that graphics() holds. Text to be rendered
 * passes through validUtf8 first, so the shaper gets the valid UTF-8 it asks for whatever bytes
 * the caller had. Fitting text into a box means rendering it again and again at smaller sizes.
 */
#include "engine/gfx/text.hpp"

#include "engine/gfx/graphics.hpp"

namespace brevik {
namespace {

constexpr float kTextDensity = 2;
constexpr float kSmallestSize = 6;

/// The length of the well-formed character that `text` starts with, or 0.
size_t characterLength(std::string_view text) {
  const auto lead = uint8_t(text[0]);
  if (lead < 0x80) return lead == 0 ? 0 : 1;
  // The lead byte tells the length. 0x80 to 0xBF can only continue a character, so they give 0
  // here.
  const size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length > text.size()) return 0;
  // Keeps the lead byte's own bits: for length 3 the mask is 0x0F.
  uint32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((uint8_t(text[i]) & 0xC0) != 0x80) return 0;
    code = code << 6 | (uint8_t(text[i]) & 0x3F);
  }
  // The least code that needs each length. C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kLeast[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::string validUtf8(std::string_view text, size_t characters) {
  std::string valid;
  for (; !text.empty() && characters > 0; --characters) {
    const size_t length = characterLength(text);
    valid += length > 0 ? text.substr(0, length) : "\uFFFD";
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  return valid;
}

Picture renderText(std::string_view text, const TextStyle& style) {
  Picture picture = makePicture(graphics().shaper.render(validUtf8(text), style, kTextDensity));
  picture.setOrigin(picture.size() * style.anchor);
  return picture;
}

Picture renderTextToFit(std::string_view text, TextStyle style, Vec2 box) {
  style.wrapWidth = box.x;
  for (;; style.size *= 0.92f) {
    Picture picture = renderText(text, style);
    // The picture made at or below the smallest size is returned even when it still overflows the
    // box, which ends the loop.
    if ((picture.width() <= box.x && picture.height() <= box.y) || style.size <= kSmallestSize) return picture;
  }
}

Vec2 measureText(std::string_view text, const TextStyle& style) { return graphics().cachedText(text, style).size(); }

void setFallbackFontFamily(std::string_view family) { graphics().shaper.setFallbackFamily(family); }

}  // namespace brevik
