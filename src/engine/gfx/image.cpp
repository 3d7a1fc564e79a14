#include "engine/gfx/image.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <future>
#include <sstream>

namespace brevik {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n"};
constexpr std::string_view kKeyword{"brevik\0", 7};
constexpr uint32_t kLargestSide = 16384;
constexpr size_t kChunkOverhead = 12;
/// Rows packed apart from the rest, so that a large picture unpacks on several processors.
constexpr int kBandRows = 256;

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

/// Reads what our own text chunk says of the picture; what follows it in `in` is the bands'.
bool readLayout(std::istream& in, ImageInfo& info) {
  in >> info.density >> info.frames >> info.size.x >> info.size.y >> info.trim.x >> info.trim.y >> info.opaque;
  return in && info.density > 0 && info.frames > 0;
}

/// Rows with straight alpha, each as its difference from the row above, which flat art packs well in. The first
/// row of a band stands alone, so that each band unpacks by itself.
std::string filteredRows(const Image& image, int channels) {
  const size_t stride = size_t(image.width) * channels;
  std::string rows((stride + 1) * image.height, '\0');
  std::vector<uint8_t> above(stride);
  const uint8_t* pixel = image.pixels.data();
  char* out = rows.data();
  for (int row = 0; row < image.height; ++row) {
    if (row % kBandRows == 0) std::fill(above.begin(), above.end(), 0);
    *out++ = row % kBandRows == 0 ? PNG_FILTER_VALUE_NONE : PNG_FILTER_VALUE_UP;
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

/// Packs the rows with the dictionary started afresh at each band, and tells where in the stream each band
/// after the first begins. Any reader unpacks the stream whole as ever.
std::string compressBands(const std::string& rows, size_t bandBytes, std::vector<size_t>& starts) {
  constexpr int kQuickLevel = 4;
  z_stream stream{};
  deflateInit(&stream, kQuickLevel);
  std::string packed(deflateBound(&stream, rows.size()) + 64 * (rows.size() / std::max<size_t>(1, bandBytes) + 1),
                     '\0');
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = uInt(packed.size());
  for (size_t from = 0; from < rows.size() || from == 0;) {
    const size_t size = std::min(bandBytes, rows.size() - from);
    if (from > 0) starts.push_back(stream.total_out);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rows.data() + from));
    stream.avail_in = uInt(size);
    from += size;
    const bool last = from == rows.size();
    while (deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH) == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0)) {
      const size_t used = stream.total_out;
      packed.resize(packed.size() * 2);
      stream.next_out = reinterpret_cast<Bytef*>(packed.data() + used);
      stream.avail_out = uInt(packed.size() - used);
    }
    if (last) break;
  }
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

/// What the fast way of unpacking needs: a file written by encodePng, one stream cut into bands.
struct Bands {
  std::string_view stream;
  int channels = 0;
  int rows = 0;                ///< a band's
  std::vector<size_t> starts;  ///< in the stream, of every band but the first
};

std::optional<Bands> findBands(std::string_view bytes, const ImageInfo& info) {
  Bands bands;
  int idats = 0;
  bytes.remove_prefix(kSignature.size());
  // The chunks up to the end, as inspectPng found them whole; whatever follows the end is no part of the picture.
  while (bytes.size() >= kChunkOverhead) {
    const size_t length = bigEndian(bytes);
    if (length > bytes.size() - kChunkOverhead) return {};
    const std::string_view type = bytes.substr(4, 4);
    const std::string_view data = bytes.substr(8, length);
    if (type == "IEND") break;
    if (type == "IHDR") {
      // 8 bits, RGB or RGBA, no interlacing.
      if (length < 13 || data[8] != 8 || (data[9] != PNG_COLOR_TYPE_RGB && data[9] != PNG_COLOR_TYPE_RGBA) ||
          data[10] != 0 || data[11] != 0 || data[12] != 0)
        return {};
      bands.channels = data[9] == PNG_COLOR_TYPE_RGB ? 3 : 4;
    } else if (type == "tEXt" && data.starts_with(kKeyword)) {
      std::istringstream in{std::string(data.substr(kKeyword.size()))};
      ImageInfo layout;
      if (!readLayout(in, layout) || !(in >> bands.rows)) return {};
      for (size_t start = 0; in >> start;) bands.starts.push_back(start);
    } else if (type == "IDAT") {
      bands.stream = data;
      ++idats;
    }
    bytes.remove_prefix(length + kChunkOverhead);
  }
  const size_t count = bands.rows > 0 ? (size_t(info.height) + size_t(bands.rows) - 1) / size_t(bands.rows) : 0;
  if (idats != 1 || bands.channels == 0 || count == 0 || bands.starts.size() != count - 1) return {};
  // A zlib header without a preset dictionary; the bands follow it in order, inside the stream.
  const std::string_view& stream = bands.stream;
  if (stream.size() < 6 || (uint8_t(stream[0]) & 0x0f) != Z_DEFLATED || (uint8_t(stream[1]) & 0x20) ||
      (uint8_t(stream[0]) * 256 + uint8_t(stream[1])) % 31 != 0)
    return {};
  bands.starts.insert(bands.starts.begin(), 2);
  for (size_t i = 1; i < bands.starts.size(); ++i) {
    if (bands.starts[i] <= bands.starts[i - 1] || bands.starts[i] >= stream.size()) return {};
  }
  return bands;
}

/// Unpacks one band straight into its rows of the picture, premultiplying as it goes.
bool unpackBand(const Bands& bands, size_t band, Image& image) {
  const size_t from = bands.starts[band];
  const size_t to = band + 1 < bands.starts.size() ? bands.starts[band + 1] : bands.stream.size();
  const int first = int(band) * bands.rows;
  const int last = std::min(image.height, first + bands.rows);
  const size_t stride = size_t(image.width) * bands.channels;
  std::vector<uint8_t> row(stride + 1);
  std::vector<uint8_t> above(stride);

  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bands.stream.data() + from));
  stream.avail_in = uInt(to - from);
  bool sound = true;
  for (int y = first; sound && y < last; ++y) {
    stream.next_out = row.data();
    stream.avail_out = uInt(row.size());
    const int status = inflate(&stream, Z_SYNC_FLUSH);
    sound = (status == Z_OK || status == Z_STREAM_END) && stream.avail_out == 0;
    const uint8_t filter = row[0];
    if (!sound || filter > PNG_FILTER_VALUE_UP || filter == PNG_FILTER_VALUE_SUB || (y == first && filter)) {
      sound = false;
      break;
    }
    uint8_t* value = row.data() + 1;
    if (filter == PNG_FILTER_VALUE_UP) {
      for (size_t i = 0; i < stride; ++i) value[i] = uint8_t(value[i] + above[i]);
    }
    std::copy(value, value + stride, above.begin());
    uint8_t* pixel = image.pixels.data() + size_t(y) * image.width * 4;
    if (bands.channels == 3) {
      for (int x = 0; x < image.width; ++x, value += 3, pixel += 4) {
        pixel[0] = value[0], pixel[1] = value[1], pixel[2] = value[2], pixel[3] = 255;
      }
    } else {
      for (int x = 0; x < image.width; ++x, value += 4, pixel += 4) {
        const int alpha = value[3];
        for (int c = 0; c < 3; ++c) pixel[c] = alpha == 255 ? value[c] : uint8_t((value[c] * alpha + 127) / 255);
        pixel[3] = uint8_t(alpha);
      }
    }
  }
  if (sound) {
    // The band's bytes hold its rows and nothing more.
    uint8_t spare = 0;
    stream.next_out = &spare;
    stream.avail_out = 1;
    const int status = inflate(&stream, Z_SYNC_FLUSH);
    const bool last = band + 1 == bands.starts.size();
    sound = stream.avail_out == 1 && (last ? status == Z_STREAM_END : stream.avail_in == 0 && status != Z_STREAM_END);
  }
  inflateEnd(&stream);
  return sound;
}

/// Every band but the first on a thread of its own.
bool unpackBands(const Bands& bands, Image& image) {
  std::vector<std::future<bool>> others;
  for (size_t band = 1; band < bands.starts.size(); ++band) {
    try {
      others.push_back(std::async(std::launch::async, unpackBand, std::cref(bands), band, std::ref(image)));
    } catch (const std::system_error&) {
      // No thread to be had: the band waits for this one.
      others.push_back(std::async(std::launch::deferred, unpackBand, std::cref(bands), band, std::ref(image)));
    }
  }
  bool sound = unpackBand(bands, 0, image);
  for (auto& other : others) sound = other.get() && sound;
  return sound;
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
      std::istringstream in{std::string(data.substr(kKeyword.size()))};
      if (!readLayout(in, info)) return {};
    } else if (type == "IEND" && info.width > 0 && info.height > 0) {
      return info;
    }
    bytes.remove_prefix(length + kChunkOverhead);
  }
  return {};
}

std::optional<Image> decodePng(std::string_view bytes) {
  const auto info = inspectPng(bytes);
  if (!info) return {};
  if (const auto bands = findBands(bytes, *info)) {
    Image image{*info, std::vector<uint8_t>(size_t(info->width) * info->height * 4)};
    if (unpackBands(*bands, image)) return image;
  }
  // Any other PNG, and ours should its bands not add up.
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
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

  const int channels = opaque ? 3 : 4;
  const std::string rows = filteredRows(image, channels);
  std::vector<size_t> starts;
  const std::string packed = compressBands(rows, (size_t(image.width) * channels + 1) * kBandRows, starts);

  const std::string header = bigEndian(uint32_t(image.width)) + bigEndian(uint32_t(image.height)) +
                             std::string{8, char(opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA), 0, 0, 0};
  const std::string layout =
      fmt::format("{}{} {} {} {} {} {} {:d} {} {}", kKeyword, image.density, image.frames, image.size.x, image.size.y,
                  image.trim.x, image.trim.y, opaque, kBandRows, fmt::join(starts, " "));
  return std::string(kSignature) + chunk("IHDR", header) + chunk("tEXt", layout) + chunk("IDAT", packed) +
         chunk("IEND", {});
}

}  // namespace brevik
