// Pictures come from packs, adverts and the promotion's icons: any bytes at all must read as a picture or as none.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  read(bytes);
  read(withChecksumsMended(bytes));
  return 0;
}
