// Pixels in memory, and the PNG files they are kept in.
#pragma once

#include <algorithm>
#include <functional>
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

/// A picture file that unpacks a band of rows at a time, each band by itself, so that only a band's pixels need to be
/// in memory at once. Reads the bytes it was made of, which must outlive it.
struct Bands {
  ImageInfo info;
  int rows = 0;                ///< in each band but perhaps the last
  int channels = 0;            ///< of the rows packed: 3 or 4
  std::string_view stream;     ///< when it comes in one chunk
  std::string joined;          ///< when it comes in several
  std::vector<size_t> starts;  ///< where in the stream each band begins, and its end

  std::string_view packed() const { return joined.empty() ? stream : std::string_view(joined); }
  int count() const { return int(starts.size()) - 1; }
  int rowsOf(int band) const { return std::min(rows, info.height - band * rows); }
  /// What unpacking a band needs, its pixels and their rows packed.
  size_t memoryFor(int band) const;
};

/// Checks every chunk of the file without unpacking it. Nothing for a damaged or truncated file, or one whose data
/// is too little to unpack to all the pixels that its header says it holds.
std::optional<ImageInfo> inspectPng(std::string_view bytes);
std::optional<Image> decodePng(std::string_view bytes);
/// Nothing for a file that does not say soundly where its bands begin, or that only the PNG library reads: read it
/// whole.
std::optional<Bands> bandsOf(std::string_view bytes);
/// Unpacks a band into `memory` (at least `memoryFor(band)` bytes): its rows of premultiplied RGBA pixels from the
/// start. False for a band that does not add up.
bool unpackBand(const Bands& bands, int band, uint8_t* memory);
/// The same picture at `width` by `height` pixels, no larger than it is: each pixel the average of what it covers.
Image shrunk(const Image& image, int width, int height);
/// The picture `shrunk` would make of the file's pixels, made as its bands are unpacked one after another, so that only
/// a band of the file and the few rows before it that rows still to be made cover are in memory at once. Each band's
/// rows of the smaller picture go into memory from `take(bytes)`, and `hand(top, rows)` is told they are there. False
/// for a band that does not add up; the rows of the bands before it have been handed.
bool unpackShrunk(const Bands& bands, int width, int height, const std::function<uint8_t*(size_t)>& take,
                  const std::function<void(int, int)>& hand);
/// Works out `opaque` by itself.
std::string encodePng(const Image& image);

}  // namespace brevik
