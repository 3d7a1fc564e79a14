// Text in all sixteen languages, shaped by Pango.
#pragma once

#include "engine/gfx/text.hpp"

namespace brevik {

class PangoShaper : public TextShaper {
 public:
  Image render(std::string_view text, const TextStyle& style, float density) override;
  void setFallbackFamily(std::string_view family) override { fallback = family; }

 private:
  std::string fallback = "sans-serif";
};

}  // namespace brevik
