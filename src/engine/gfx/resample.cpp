// Pictures made smaller, as the loader's workers do for a window that shows less than a file holds.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <future>
#include <memory>
#include <system_error>

#include "engine/gfx/image.hpp"

namespace brevik {
namespace {

/// How much of each pixel of a row or a column of `from` pixels falls into each of `to` pixels, in 256ths.
struct Footprints {
  Footprints(int from, int to) : first(size_t(to)), count(size_t(to)), start(size_t(to)) {
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
      const double begin = i * step, end = std::min(double(from), (i + 1) * step);
      first[size_t(i)] = int(begin);
      start[size_t(i)] = weights.size();
      // Rounded so that each pixel's shares add up to exactly the whole.
      int given = 0;
      for (int at = first[size_t(i)]; at < end; ++at, ++count[size_t(i)]) {
        const double upTo = std::min(end, at + 1.0) - begin;
        const int share = int(std::lround(upTo / step * kWhole)) - given;
        weights.push_back(uint16_t(share));
        given += share;
      }
    }
  }
  /// One past the last pixel that pixel `i` covers.
  int end(int i) const { return first[size_t(i)] + count[size_t(i)]; }

  static constexpr int kWhole = 256;
  std::vector<int> first;         ///< of each pixel made
  std::vector<int> count;         ///< the pixels it covers
  std::vector<size_t> start;      ///< of each pixel's weights
  std::vector<uint16_t> weights;  ///< theirs, pixel after pixel
};

/// Makes rows of a smaller picture from the rows of the larger that each covers, wherever those are kept.
class Shrinker {
 public:
  Shrinker(int fromWidth, int fromHeight, int width, int height)
      : across(fromWidth, width), down(fromHeight, height), width(width), row(size_t(fromWidth) * 4) {}

  /// Row `y`, from `source(r)`, the pixels of row `r` of the larger picture.
  template <typename Source>
  void make(int y, const Source& source, uint8_t* out) {
    std::ranges::fill(row, uint16_t(0));
    const size_t weights = down.start[size_t(y)];
    for (int i = 0; i < down.count[size_t(y)]; ++i) {
      const uint16_t share = down.weights[weights + size_t(i)];
      const uint8_t* in = source(down.first[size_t(y)] + i);
      for (size_t c = 0; c < row.size(); ++c) row[c] = uint16_t(row[c] + share * in[c]);
    }
    for (size_t x = 0, w = 0; x < size_t(width); ++x) {
      std::array<uint32_t, 4> sum{};
      const uint16_t* in = row.data() + size_t(across.first[x]) * 4;
      for (int i = 0; i < across.count[x]; ++i, in += 4) {
        const uint32_t share = across.weights[w++];
        for (size_t c = 0; c < 4; ++c) sum[c] += share * in[c];
      }
      constexpr uint32_t kBoth = Footprints::kWhole * Footprints::kWhole;
      for (size_t c = 0; c < 4; ++c) *out++ = uint8_t(std::min<uint32_t>(255, (sum[c] + kBoth / 2) / kBoth));
    }
  }

  const Footprints across;
  const Footprints down;

 private:
  int width;
  std::vector<uint16_t> row;  ///< a row of sums of 256ths, at most 255 * 256
};

void shrinkRows(const Image& from, Image& to, int begin, int end) {
  Shrinker shrinker(from.width, from.height, to.width, to.height);
  const size_t stride = size_t(from.width) * 4;
  const auto source = [&](int r) { return from.pixels.data() + size_t(r) * stride; };
  for (int y = begin; y < end; ++y) shrinker.make(y, source, to.pixels.data() + size_t(y) * size_t(to.width) * 4);
}

}  // namespace

Image shrunk(const Image& image, int width, int height) {
  width = std::clamp(width, 1, image.width);
  height = std::clamp(height, 1, image.height);
  if (width == image.width && height == image.height) return image;
  Image result{image, std::vector<uint8_t>(size_t(width) * height * 4)};
  result.width = width;
  result.height = height;
  // A large page shrinks in bands of rows side by side, as it unpacked.
  constexpr int kRowsApart = 256;
  std::vector<std::future<void>> others;
  for (int begin = kRowsApart; begin < height; begin += kRowsApart) {
    const int end = std::min(height, begin + kRowsApart);
    try {
      others.push_back(std::async(std::launch::async, shrinkRows, std::cref(image), std::ref(result), begin, end));
    } catch (const std::system_error&) {
      shrinkRows(image, result, begin, end);
    }
  }
  shrinkRows(image, result, 0, std::min(height, kRowsApart));
  for (auto& other : others) other.get();
  return result;
}

bool unpackShrunk(const Bands& bands, int width, int height, const std::function<uint8_t*(size_t)>& take,
                  const std::function<void(int, int)>& hand) {
  const ImageInfo& file = bands.info;
  width = std::clamp(width, 1, file.width);
  height = std::clamp(height, 1, file.height);
  Shrinker shrinker(file.width, file.height, width, height);
  const size_t stride = size_t(file.width) * 4;
  // The rows of the file from `kept` on: those that rows still to be made cover, then the band just unpacked. Rows
  // carried over from one band to the next are fewer than a made row covers.
  const int carried = *std::ranges::max_element(shrinker.down.count);
  size_t most = 0;
  for (int band = 0; band < bands.count(); ++band) most = std::max(most, bands.memoryFor(band));
  const size_t size = size_t(carried) * stride + most;
  const auto rows = std::make_unique_for_overwrite<uint8_t[]>(size);
  int kept = 0, unpacked = 0, y = 0;
  const auto source = [&](int r) { return rows.get() + size_t(r - kept) * stride; };
  for (int band = 0; band < bands.count(); ++band) {
    const int next = y < height ? shrinker.down.first[size_t(y)] : unpacked;
    std::memmove(rows.get(), source(next), size_t(unpacked - next) * stride);
    kept = next;
    if (!unpackBand(bands, band, source(unpacked))) return false;
    unpacked += bands.rowsOf(band);
    int last = y;
    while (last < height && shrinker.down.end(last) <= unpacked) ++last;
    if (last == y) continue;
    uint8_t* out = take(size_t(last - y) * size_t(width) * 4);
    for (int at = y; at < last; ++at) shrinker.make(at, source, out + size_t(at - y) * size_t(width) * 4);
    hand(y, last - y);
    y = last;
  }
  return y == height;
}

}  // namespace brevik
