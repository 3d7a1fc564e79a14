// Pictures come from packs, adverts and the promotion's icons: any bytes at all must read as a picture or as none.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/gfx/image.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto info = brevik::inspectPng(bytes);
  const auto image = brevik::decodePng(bytes);
  if (image) {
    // A picture read is one that the file's header announced, with every pixel there.
    if (!info || image->width != info->width || image->height != info->height) std::abort();
    if (image->pixels.size() != size_t(image->width) * size_t(image->height) * 4) std::abort();
  }
  return 0;
}
