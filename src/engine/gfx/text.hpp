// Shaped text in any script. It is rendered white, and takes its colour from the tint it is drawn with.
#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/picture.hpp"

namespace brevik {

struct TextStyle {
  float size = 60;      ///< of the em, in units
  Vec2 anchor{.5, .5};  ///< the point of the text's box that lies at its position: (0, 0) is the top left
  float wrapWidth = 0;  ///< 0: break at line ends only
};

class TextShaper {
 public:
  virtual ~TextShaper() = default;
  /// `text` is valid UTF-8, and is never taken for markup.
  virtual Image render(std::string_view text, const TextStyle& style, float density) = 0;
  /// A family to fall back on where the game's own fonts have no letter.
  virtual void setFallbackFamily(std::string_view family) = 0;
};

/// The origin lies at the style's anchor.
Picture renderText(std::string_view text, const TextStyle& style);
/// The same, wrapped and made smaller until it fits into `box`.
Picture renderTextToFit(std::string_view text, TextStyle style, Vec2 box);
Vec2 measureText(std::string_view text, const TextStyle& style);
void setFallbackFontFamily(std::string_view family);

/// At most `characters` whole characters of `text`; each byte that is not UTF-8 becomes U+FFFD.
std::string validUtf8(std::string_view text, size_t characters = std::string_view::npos);

}  // namespace brevik
