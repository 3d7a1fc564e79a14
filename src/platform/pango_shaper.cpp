/*
 * Draws a text into a picture of its own. Pango chooses the fonts, shapes the text and breaks it
 * into lines; the code then places each line itself, at a fixed height and by the style's anchor.
 * Cairo draws them as 8-bit coverage, which is copied into four equal channels at the end.
 */
#include "platform/pango_shaper.hpp"

#include <pango/pangocairo.h>

namespace brevik {
namespace {

// Ends in a comma because the fallback family is appended to it.
constexpr const char* kFamilies =
    "Andika,Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Devanagari,Noto Sans Thai,WenQuanYi Micro Hei,";
/// Of the em. The fonts' own line heights differ widely, and would set each script at another height.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.95f;
// A picture that would be larger is cut off at this many pixels, not scaled down.
constexpr int kLargestSide = 4096;

// A deleter with the C function in its type, so an owner takes no more space than a bare pointer.
template <auto Free>
struct Freed {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freed<Free>>;

/// Emboldening by force fills the strokes of Chinese, Japanese and Korean.
bool hasDenseScript(std::string_view text) {
  // In UTF-8 these lead bytes cover U+3000 to U+D7FF. Continuation bytes end at 0xBF, so none is
  // mistaken for one. A single such character sets the whole text in normal weight.
  return std::ranges::any_of(text, [](unsigned char lead) { return lead >= 0xE3 && lead <= 0xED; });
}

}  // namespace

Image PangoShaper::render(std::string_view text, const TextStyle& style, float density) {
  const float em = style.size * density;
  const Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), (kFamilies + fallback).c_str());
  pango_font_description_set_weight(font.get(), hasDenseScript(text) ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font.get(), em * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  if (style.wrapWidth > 0) pango_layout_set_width(layout.get(), int(style.wrapWidth * density * PANGO_SCALE));
  // The length is passed because a view need not end in a zero.
  pango_layout_set_text(layout.get(), text.data(), int(text.size()));

  const int lineCount = pango_layout_get_line_count(layout.get());
  const auto line = [&layout](int index) { return pango_layout_get_line_readonly(layout.get(), index); };
  const auto lineWidth = [&line](int index) {
    PangoRectangle logical;
    pango_layout_line_get_pixel_extents(line(index), nullptr, &logical);
    return float(logical.width);
  };
  Vec2 box{1, std::ceil(em * kLineHeight * float(lineCount))};
  for (int i = 0; i < lineCount; ++i) box.x = std::max(box.x, lineWidth(i));

  // Accents and tails may reach out of the box; the picture keeps them without growing.
  const float margin = std::ceil(em * 0.4f);
  // `size` leaves the margin out, and the negative `trim` accounts for it. One line of size 20 at
  // density 2 has an em of 40 pixels, a box 50 high, a margin of 16 and so a picture 82 high, with
  // a trim of -8.
  Image image{{.width = std::min(int(box.x + 2 * margin), kLargestSide),
               .height = std::min(int(box.y + 2 * margin), kLargestSide),
               .density = density,
               .size = box / density,
               .trim = both(-margin / density)}};
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, image.width, image.height));
  const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
  for (int i = 0; i < lineCount; ++i) {
    // In a box 100 wide, a line of 60 starts 20 further right at anchor 0.5, and 40 at anchor 1.
    cairo_move_to(pen.get(), margin + (box.x - lineWidth(i)) * style.anchor.x,
                  margin + em * (kBaseline + kLineHeight * float(i)));
    pango_cairo_show_layout_line(pen.get(), line(i));
  }
  // Cairo must finish its drawing before the pixels are read directly.
  cairo_surface_flush(surface.get());

  const uint8_t* row = cairo_image_surface_get_data(surface.get());
  image.pixels.resize(size_t(image.width) * image.height * 4);
  auto out = image.pixels.begin();
  // Steps by the stride, as cairo may pad its rows beyond the width.
  for (int y = 0; y < image.height; ++y, row += cairo_image_surface_get_stride(surface.get())) {
    for (int x = 0; x < image.width; ++x) out = std::fill_n(out, 4, row[x]);
  }
  return image;
}

}  // namespace brevik

// Read by the leak checker of a sanitized build: the font and GL libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libEGL\nleak:_dri.so\nleak:libLLVM\nleak:libdbus\n";
}
// Keeps the checker from listing the suppressions it used.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
