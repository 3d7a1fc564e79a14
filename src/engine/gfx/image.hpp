// Pixels in memory, and the PNG files they are kept in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace brevik {

/// What a picture file says of itself. All but the pixel counts travel in a text chunk; a PNG without one is
/// a single whole frame at one pixel per unit.
struct ImageInfo {
  int width = 0;  ///< pixels stored, all frames side by side
  int height = 0;
  float density = 1;    ///< pixels per unit
  int frames = 1;       ///< each is width / frames pixels wide
  Vec2 size;            ///< of one frame before trimming, in units; (0, 0) when nothing was trimmed
  Vec2 trim;            ///< units cut off the left and the top of every frame
  bool opaque = false;  ///< no stored pixel lets anything through
};

struct Image : ImageInfo {
  std::vector<uint8_t> pixels;  ///< RGBA, top row first, colours premultiplied by alpha
};

/// Checks every chunk of the file without unpacking it. Nothing for a damaged or truncated file.
std::optional<ImageInfo> inspectPng(std::string_view bytes);
std::optional<Image> decodePng(std::string_view bytes);
/// The same picture at `width` by `height` pixels, no larger than it is: each pixel the average of what it covers.
Image shrunk(const Image& image, int width, int height);
/// Works out `opaque` by itself.
std::string encodePng(const Image& image);

}  // namespace brevik
