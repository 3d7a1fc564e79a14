// Pictures made smaller, as the loader's workers do for a window that shows less than a file holds.
#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <system_error>

#include "engine/gfx/image.hpp"

namespace brevik {
namespace {

/// How much of each pixel of a row or a column of `from` pixels falls into each of `to` pixels, in 256ths.
struct Footprints {
  Footprints(int from, int to) : first(size_t(to)), count(size_t(to)) {
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
      const double begin = i * step, end = std::min(double(from), (i + 1) * step);
      first[size_t(i)] = int(begin);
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
  static constexpr int kWhole = 256;
  std::vector<int> first;         ///< of each pixel made
  std::vector<int> count;         ///< the pixels it covers
  std::vector<uint16_t> weights;  ///< theirs, pixel after pixel
};

void shrinkRows(const Image& from, Image& to, const Footprints& across, const Footprints& down, int begin, int end) {
  const size_t stride = size_t(from.width) * 4;
  std::vector<uint16_t> row(stride);  ///< a row of sums of 256ths, at most 255 * 256
  size_t weight = 0;
  for (int y = 0; y < begin; ++y) weight += size_t(down.count[size_t(y)]);
  for (int y = begin; y < end; ++y) {
    std::ranges::fill(row, uint16_t(0));
    for (int i = 0; i < down.count[size_t(y)]; ++i) {
      const uint16_t share = down.weights[weight++];
      const uint8_t* in = from.pixels.data() + size_t(down.first[size_t(y)] + i) * stride;
      for (size_t c = 0; c < stride; ++c) row[c] = uint16_t(row[c] + share * in[c]);
    }
    uint8_t* out = to.pixels.data() + size_t(y) * size_t(to.width) * 4;
    for (size_t x = 0, w = 0; x < size_t(to.width); ++x) {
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
}

}  // namespace

Image shrunk(const Image& image, int width, int height) {
  width = std::clamp(width, 1, image.width);
  height = std::clamp(height, 1, image.height);
  if (width == image.width && height == image.height) return image;
  Image result{image, std::vector<uint8_t>(size_t(width) * height * 4)};
  result.width = width;
  result.height = height;
  const Footprints across(image.width, width), down(image.height, height);
  // A large page shrinks in bands of rows side by side, as it unpacked.
  constexpr int kRowsApart = 256;
  std::vector<std::future<void>> others;
  for (int begin = kRowsApart; begin < height; begin += kRowsApart) {
    const int end = std::min(height, begin + kRowsApart);
    try {
      others.push_back(std::async(std::launch::async, shrinkRows, std::cref(image), std::ref(result), std::cref(across),
                                  std::cref(down), begin, end));
    } catch (const std::system_error&) {
      shrinkRows(image, result, across, down, begin, end);
    }
  }
  shrinkRows(image, result, across, down, 0, std::min(height, kRowsApart));
  for (auto& other : others) other.get();
  return result;
}

}  // namespace brevik
