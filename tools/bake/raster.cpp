/*
 * Paints markup with librsvg and cairo, and measures it by the pixels it leaves. Bounds come in
 * two steps: librsvg's generous geometry frames a small probe render, whose ink then gives the
 * tighter box. Settling uses those bounds to add a transform to each group with fit attributes, so
 * it costs a render per such group. Errors of librsvg and drawings without ink end as exceptions.
 */
#include "raster.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cstring>

namespace bake {
namespace {

constexpr int kLargestSide = 8192;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error. The message is copied before the free, since it belongs to the
// error.
void check(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// With preserveAspectRatio off, the view is stretched to fill the viewport exactly, so a pixel
// maps back to the drawing by plain scaling.
Handle load(const Markup& drawing, Box view) {
  const std::string text = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" font-family="Andika">{}</svg>)",
      view.x, view.y, view.w, view.h, drawing);
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                g_object_unref);
  check(error);
  return handle;
}

/// librsvg's own measure, which errs on the large side.
Box looseBounds(const Markup& drawing) {
  // The measure reaches beyond the viewport, whose size would only cost time.
  const RsvgRectangle viewport{0, 0, 8, 8};
  RsvgRectangle ink{}, logical{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(load(drawing, {0, 0, 8, 8}).get(), nullptr, &viewport, &ink, &logical, &error);
  check(error);
  if (ink.width <= 0 || ink.height <= 0) throw std::runtime_error("this draws nothing");
  const double margin = 16 + std::max(ink.width, ink.height) / 8;  // for blurs and mitres
  return {ink.x - margin, ink.y - margin, ink.width + 2 * margin, ink.height + 2 * margin};
}

void settleBelow(pugi::xml_node node) {
  // Inner groups go first, so that the measure of an outer one already includes their transforms.
  for (const auto child : node.children()) settleBelow(child);
  if (!node.attribute("data-fit-w")) return;
  const Box box = boundsOf(markupOf(node));
  const double scale =
      std::min(node.attribute("data-fit-w").as_double() / box.w, node.attribute("data-fit-h").as_double() / box.h);
  // The centre of the box lands on the origin. A box of 200 by 50 at (0, 0), fitted into 100 by
  // 100, gets min(0.5, 2) = 0.5 and is moved by (-100, -25) before the scaling.
  node.append_attribute("transform") =
      fmt::format("scale({}) translate({} {})", scale, -box.x - box.w / 2, -box.y - box.h / 2).c_str();
}

}  // namespace

Markup settled(const Markup& drawing) {
  if (drawing.find("data-fit-w") == drawing.npos) return drawing;
  pugi::xml_document xml;
  xml.load_string(drawing.c_str(), pugi::parse_default | pugi::parse_fragment);
  settleBelow(xml);
  return markupOf(xml);
}

Box boundsOf(const Markup& drawing) {
  constexpr double kProbeSide = 600;
  const Box loose = looseBounds(drawing);
  const double scale = std::min(3.0, kProbeSide / std::max(loose.w, loose.h));
  const int width = int(std::ceil(loose.w * scale)), height = int(std::ceil(loose.h * scale));
  // The view is derived from the rounded-up pixel counts, not from the loose box, so that a pixel
  // is exactly 1 / scale units and the way back below holds.
  const PixelBox ink = inkOf(render(drawing, {loose.x, loose.y, width / scale, height / scale}, width, height));
  if (ink.empty()) throw std::runtime_error("this draws nothing");
  return {loose.x + ink.x / scale, loose.y + ink.y / scale, ink.w / scale, ink.h / scale};
}

brevik::Image blankImage(int width, int height) {
  if (width < 1 || height < 1 || width > kLargestSide || height > 4 * kLargestSide) {
    throw std::runtime_error(fmt::format("a picture cannot be {} by {} pixels", width, height));
  }
  brevik::Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(size_t(width) * height * 4);
  return image;
}

brevik::Image render(const Markup& drawing, Box view, int width, int height) {
  const Handle handle = load(drawing, view);
  brevik::Image image = blankImage(width, height);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  GError* error = nullptr;
  rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  // Both are released before the error is checked, as the check may throw.
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  check(error);
  // Only the byte order changes: cairo's colours stay multiplied by alpha.
  swapRedAndBlue(image);
  return image;
}

void swapRedAndBlue(brevik::Image& image) {
  for (size_t at = 0; at < image.pixels.size(); at += 4) std::swap(image.pixels[at], image.pixels[at + 2]);
}

PixelBox inkOf(const brevik::Image& image) {
  // Without ink these starting values give a width of -image.width, which PixelBox::empty() counts
  // as empty.
  int left = image.width, top = image.height, right = -1, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.pixels[(size_t(y) * image.width + x) * 4 + 3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

// Only the reads are clamped: the target area must lie inside `to`, and `from` must have at least
// one pixel. With part.x = -2, the first three columns all read column 0.
void copyPixels(const brevik::Image& from, PixelBox part, brevik::Image& to, int x, int y) {
  for (int row = 0; row < part.h; ++row) {
    const size_t line = size_t(std::clamp(part.y + row, 0, from.height - 1)) * from.width;
    for (int column = 0; column < part.w; ++column) {
      std::memcpy(&to.pixels[(size_t(y + row) * to.width + x + column) * 4],
                  &from.pixels[(line + std::clamp(part.x + column, 0, from.width - 1)) * 4], 4);
    }
  }
}

}  // namespace bake
