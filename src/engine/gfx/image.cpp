#include "engine/gfx/image.hpp"

#include <fmt/format.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <sstream>

namespace brevik {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n"};
constexpr std::string_view kKeyword{"brevik\0", 7};
constexpr uint32_t kLargestSide = 16384;
constexpr size_t kChunkOverhead = 12;

uint32_t bigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | uint8_t(byte);
  return value;
}

std::string bigEndian(uint32_t value) { return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)}; }

uint32_t checksum(std::string_view bytes) {
  return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string chunk(std::string_view type, std::string_view data) {
  const std::string body = std::string(type).append(data);
  return bigEndian(uint32_t(data.size())) + body + bigEndian(checksum(body));
}

bool readLayout(std::string_view text, ImageInfo& info) {
  std::istringstream in{std::string(text)};
  in >> info.density >> info.frames >> info.size.x >> info.size.y >> info.trim.x >> info.trim.y >> info.opaque;
  return in && info.density > 0 && info.frames > 0;
}

/// Rows with straight alpha, each as its difference from the row above, which flat art packs well in.
std::string filteredRows(const Image& image, int channels) {
  const size_t stride = size_t(image.width) * channels;
  std::string rows((stride + 1) * image.height, '\0');
  std::vector<uint8_t> above(stride);
  const uint8_t* pixel = image.pixels.data();
  for (char* out = rows.data(); out != rows.data() + rows.size();) {
    *out++ = PNG_FILTER_VALUE_UP;
    for (size_t at = 0; at < stride; pixel += 4) {
      const int alpha = pixel[3];
      for (int c = 0; c < channels; ++c, ++at) {
        const bool plain = c == 3 || alpha == 0 || alpha == 255;
        const uint8_t value = plain ? pixel[c] : std::min(255, (pixel[c] * 255 + alpha / 2) / alpha);
        *out++ = char(value - above[at]);
        above[at] = value;
      }
    }
  }
  return rows;
}

}  // namespace

std::optional<ImageInfo> inspectPng(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return {};
  bytes.remove_prefix(kSignature.size());
  ImageInfo info;
  while (bytes.size() >= kChunkOverhead) {
    const size_t length = bigEndian(bytes);
    if (length > bytes.size() - kChunkOverhead) return {};
    if (checksum(bytes.substr(4, length + 4)) != bigEndian(bytes.substr(length + 8))) return {};
    const std::string_view type = bytes.substr(4, 4);
    const std::string_view data = bytes.substr(8, length);
    if (type == "IHDR" && length >= 8) {
      if (bigEndian(data) > kLargestSide || bigEndian(data.substr(4)) > kLargestSide) return {};
      info.width = int(bigEndian(data));
      info.height = int(bigEndian(data.substr(4)));
    } else if (type == "tEXt" && data.starts_with(kKeyword)) {
      if (!readLayout(data.substr(kKeyword.size()), info)) return {};
    } else if (type == "IEND" && info.width > 0 && info.height > 0) {
      return info;
    }
    bytes.remove_prefix(length + kChunkOverhead);
  }
  return {};
}

std::optional<Image> decodePng(std::string_view bytes) {
  const auto info = inspectPng(bytes);
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!info || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
  png.format = PNG_FORMAT_RGBA;
  Image image{*info, std::vector<uint8_t>(PNG_IMAGE_SIZE(png))};
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return {};
  if (int(png.width) != image.width || int(png.height) != image.height) return {};
  if (!hasAlpha) return image;
  for (uint8_t *pixel = image.pixels.data(), *end = pixel + image.pixels.size(); pixel != end; pixel += 4) {
    uint32_t whole = 0;
    std::memcpy(&whole, pixel, sizeof whole);
    if (whole == 0 || pixel[3] == 255) continue;
    for (int c = 0; c < 3; ++c) pixel[c] = uint8_t((pixel[c] * pixel[3] + 127) / 255);
  }
  return image;
}

std::string encodePng(const Image& image) {
  bool opaque = true;
  for (size_t i = 3; opaque && i < image.pixels.size(); i += 4) opaque = image.pixels[i] == 255;

  const std::string rows = filteredRows(image, opaque ? 3 : 4);
  uLongf length = compressBound(rows.size());
  std::string packed(length, '\0');
  constexpr int kQuickLevel = 4;
  compress2(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()), rows.size(),
            kQuickLevel);
  packed.resize(length);

  const std::string header = bigEndian(uint32_t(image.width)) + bigEndian(uint32_t(image.height)) +
                             std::string{8, char(opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA), 0, 0, 0};
  const std::string layout = fmt::format("{}{} {} {} {} {} {} {:d}", kKeyword, image.density, image.frames,
                                         image.size.x, image.size.y, image.trim.x, image.trim.y, opaque);
  return std::string(kSignature) + chunk("IHDR", header) + chunk("tEXt", layout) + chunk("IDAT", packed) +
         chunk("IEND", {});
}

}  // namespace brevik
