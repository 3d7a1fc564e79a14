// Pictures come from packs, adverts and the promotion's icons: any bytes at all must read as a picture or as none.
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/image.hpp"

namespace {

/// The bytes with every chunk's checksum made good, so that what a change inside a chunk does gets past them.
std::string withChecksumsMended(std::string bytes) {
  constexpr size_t kSignature = 8, kOverhead = 12;
  for (size_t at = kSignature; at + kOverhead <= bytes.size();) {
    const auto byte = [&](size_t i) { return uint32_t(uint8_t(bytes[at + i])); };
    const size_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    if (length > bytes.size() - at - kOverhead) break;
    const uint32_t sum = crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + at + 4), uInt(length + 4));
    for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = char(sum >> (24 - 8 * i));
    at += length + kOverhead;
  }
  return bytes;
}

std::string bigEndian(uint32_t value) { return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)}; }

std::string chunk(std::string_view type, std::string_view data) {
  const std::string body = std::string(type).append(data);
  const uint32_t sum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
  return bigEndian(uint32_t(data.size())) + body + bigEndian(sum);
}

/// The bytes as the rows of a small picture of 8 bits, soundly packed: the first gives its width, the second its
/// height, the third whether it has alpha and where its stream is cut in two chunks; the rest, filters and all, are its
/// rows, fewer or more than it needs as may be. What the rows hold reaches the unpacking, which a mutation of a packed
/// stream seldom does.
std::string asRows(std::string_view bytes) {
  if (bytes.size() < 3) return {};
  const auto byte = [&](size_t i) { return uint8_t(bytes[i]); };
  const uint32_t width = 1 + byte(0) % 64, height = 1 + byte(1) % 64;
  const bool alpha = byte(2) & 1;
  const std::string_view rows = bytes.substr(3);
  std::string packed(compressBound(uLong(rows.size())), '\0');
  uLongf size = packed.size();
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
            uLong(rows.size()), 1);
  packed.resize(size);
  const std::string header = bigEndian(width) + bigEndian(height) +
                             std::string{8, char(alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB), 0, 0, 0};
  const size_t cut = std::min<size_t>(packed.size(), byte(2) >> 1);
  std::string file = std::string("\x89PNG\r\n\x1a\n") + chunk("IHDR", header) + chunk("IDAT", packed.substr(0, cut));
  if (cut < packed.size()) file += chunk("IDAT", packed.substr(cut));
  return file + chunk("IEND", {});
}

/// What the PNG library makes of the bytes, premultiplied as the game keeps pictures; nothing where it refuses them.
std::optional<std::vector<uint8_t>> readByThePngLibrary(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) return {};
  for (size_t i = 0; i < pixels.size(); i += 4) {
    for (int c = 0; c < 3; ++c) pixels[i + c] = uint8_t((pixels[i + c] * pixels[i + 3] + 127) / 255);
  }
  return pixels;
}

/// Larger pictures are sound too, but would spend the run filling memory.
constexpr size_t kMostPixels = 1 << 22;

void read(std::string_view bytes) {
  const auto info = brevik::inspectPng(bytes);
  if (info && size_t(info->width) * size_t(info->height) > kMostPixels) return;
  const auto image = brevik::decodePng(bytes);
  if (!image) return;
  // A picture read is one that the file's header announced, with every pixel there.
  if (!info || image->width != info->width || image->height != info->height) std::abort();
  if (image->pixels.size() != size_t(image->width) * size_t(image->height) * 4) std::abort();
  // The quick reading of our own pictures gives what the PNG library gives, wherever the library reads the file too.
  const auto elsewhere = readByThePngLibrary(bytes);
  if (elsewhere && *elsewhere != image->pixels) std::abort();
  // Band by band, any band table at all is read within the band's memory; one that lies gives other pixels, as a
  // file that lies may.
  if (const auto bands = brevik::bandsOf(bytes)) {
    for (int band = 0; band < bands->count(); ++band) {
      std::vector<uint8_t> memory(bands->memoryFor(band));
      brevik::unpackBand(*bands, band, memory.data());
    }
    // Made smaller as it unpacks, every row is made once, in order, in the memory given for it.
    const int width = std::max(1, bands->info.width * 2 / 3), height = std::max(1, bands->info.height / 3);
    std::vector<uint8_t> rows;
    int next = 0;
    const bool whole = brevik::unpackShrunk(
        *bands, width, height,
        [&](size_t size) {
          rows.assign(size, 0);
          return rows.data();
        },
        [&](int top, int count) {
          if (top != next || count <= 0 || rows.size() != size_t(count) * size_t(width) * 4) std::abort();
          next = top + count;
        });
    if (whole && next != height) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  read(bytes);
  read(withChecksumsMended(bytes));
  read(asRows(bytes));
  return 0;
}
