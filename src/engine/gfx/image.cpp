#include "engine/gfx/image.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <memory>
#include <sstream>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace brevik {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n"};
constexpr std::string_view kKeyword{"brevik\0", 7};
constexpr uint32_t kLargestSide = 16384;
constexpr size_t kChunkOverhead = 12;
/// Rows packed apart from the rest: each band unpacks by itself, so that the game can put a page on the device a band
/// at a time, and never hold all of its pixels at once.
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

/// Colour times alpha over 255, rounded as `(value * alpha + 127) / 255` is, which leaves opaque pixels as they are.
/// `(x + 1 + (x >> 8)) >> 8` is `x / 255` for every `x` that a colour and an alpha can make.
uint8_t premultiplied(int value, int alpha) {
  const int x = value * alpha + 127;
  return uint8_t((x + 1 + (x >> 8)) >> 8);
}

/// A row of straight RGBA into premultiplied pixels: four at a time where the processor has SSE2.
void premultiplyRow(const uint8_t* value, uint8_t* pixel, int width) {
  int x = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(127);
  const __m128i one = _mm_set1_epi16(1);
  const __m128i alphas = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const auto two = [&](__m128i straight) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(straight, 0xff), 0xff);
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(straight, alpha), half);
    const __m128i made = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(sum, one), _mm_srli_epi16(sum, 8)), 8);
    return _mm_or_si128(_mm_andnot_si128(alphas, made), _mm_and_si128(alphas, straight));
  };
  for (; x + 4 <= width; x += 4, value += 16, pixel += 16) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(value));
    const __m128i made = _mm_packus_epi16(two(_mm_unpacklo_epi8(four, zero)), two(_mm_unpackhi_epi8(four, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), made);
  }
#endif
  for (; x < width; ++x, value += 4, pixel += 4) {
    for (int c = 0; c < 3; ++c) pixel[c] = premultiplied(value[c], value[3]);
    pixel[3] = value[3];
  }
}

/// Adds a row packed as its difference from the row above to that row, in `above`.
void addToRowAbove(uint8_t* above, const uint8_t* difference, size_t count) {
  size_t i = 0;
#ifdef __SSE2__
  for (; i + 16 <= count; i += 16) {
    const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(difference + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(above + i), sum);
  }
#endif
  for (; i < count; ++i) above[i] = uint8_t(above[i] + difference[i]);
}

/// The rows' stream of what encodePng writes (8 bits, RGB or RGBA, no chunks but its own), from the chunks up to the
/// end as inspectPng found them whole; whatever follows the end is no part of the picture. Nothing for any other PNG,
/// which is left to the PNG library.
struct Stream {
  int channels = 0;
  std::string_view data;                ///< when it comes in one chunk
  std::string joined;                   ///< when it comes in several
  std::optional<std::string_view> own;  ///< what follows our keyword in the first text chunk of our own
};

std::optional<Stream> ownStream(std::string_view bytes) {
  Stream found;
  int streams = 0;
  bytes.remove_prefix(kSignature.size());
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
      found.channels = data[9] == PNG_COLOR_TYPE_RGB ? 3 : 4;
    } else if (type == "IDAT") {
      if (++streams == 2) found.joined = found.data;
      if (streams >= 2) found.joined.append(data);
      found.data = data;
    } else if (type == "tEXt") {
      if (!found.own && data.starts_with(kKeyword)) found.own = data.substr(kKeyword.size());
    } else {
      // A colour that stands for clear, a gamma, a palette: what the PNG library makes of them, this does not.
      return {};
    }
    bytes.remove_prefix(length + kChunkOverhead);
  }
  if (found.channels == 0 || streams == 0) return {};
  if (streams >= 2) found.data = {};
  return found;
}

/// Turns `rows` rows packed from `memory + first` into premultiplied pixels from `memory`. The rows packed hold a
/// byte more each than the pixels made of them (RGBA), so they lie from the start of the memory, and a few bytes
/// beyond the pixels; the narrower RGB rows lie at its end. Either way no row's pixels reach past what is left to
/// read. Unless `mayReferAbove`, the first row stands alone, as a band's does.
bool rowsToPixels(uint8_t* memory, size_t first, size_t width, size_t rows, int channels, bool mayReferAbove) {
  const size_t stride = width * size_t(channels);
  std::vector<uint8_t> above(stride);  ///< the last row's values, whole
  for (size_t y = 0; y < rows; ++y) {
    const uint8_t* row = memory + first + y * (stride + 1);
    if (row[0] == PNG_FILTER_VALUE_UP && (y > 0 || mayReferAbove)) {
      addToRowAbove(above.data(), row + 1, stride);
    } else if (row[0] == PNG_FILTER_VALUE_NONE) {
      std::copy(row + 1, row + 1 + stride, above.begin());
    } else {
      return false;
    }
    uint8_t* pixel = memory + y * width * 4;
    if (channels == 4) {
      premultiplyRow(above.data(), pixel, int(width));
    } else {
      const uint8_t* value = above.data();
      for (size_t x = 0; x < width; ++x, value += 3, pixel += 4) {
        pixel[0] = value[0], pixel[1] = value[1], pixel[2] = value[2], pixel[3] = 255;
      }
    }
  }
  return true;
}

/// The fast way of unpacking, for what encodePng writes: the whole stream is inflated at once, straight into the
/// picture's own memory, and each row is then turned into premultiplied pixels in place.
std::optional<Image> unpackWhole(std::string_view bytes, const ImageInfo& info) {
  const std::optional<Stream> found = ownStream(bytes);
  if (!found) return {};
  const std::string_view stream = found->joined.empty() ? found->data : std::string_view(found->joined);
  const size_t width = size_t(info.width), height = size_t(info.height);
  const size_t packed = (width * size_t(found->channels) + 1) * height;
  const size_t made = width * height * 4;
  Image image{info, std::vector<uint8_t>(std::max(made, packed))};
  const size_t first = found->channels == 4 ? 0 : made - packed;
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  if (!inflater) return {};
  const libdeflate_result inflated =
      libdeflate_zlib_decompress(inflater, stream.data(), stream.size(), image.pixels.data() + first, packed, nullptr);
  libdeflate_free_decompressor(inflater);
  if (inflated != LIBDEFLATE_SUCCESS) return {};
  if (!rowsToPixels(image.pixels.data(), first, width, height, found->channels, true)) return {};
  image.pixels.resize(made);
  return image;
}

/// Deflate makes at most 258 bytes of two bits.
constexpr uint64_t kMostInflated = 1032;

/// Whether the file's data could unpack to as many pixels as its header says, however well they were packed:
/// a header that claims more would have the reader take memory for pixels that cannot be there.
bool couldHold(std::string_view header, uint64_t packedBytes) {
  if (header.size() < 13) return false;
  constexpr std::array<int, 7> kChannels{1, 0, 3, 1, 2, 0, 4};
  const auto type = uint8_t(header[9]);
  const uint64_t bits = uint64_t(uint8_t(header[8])) * uint64_t(type < kChannels.size() ? kChannels[type] : 1);
  const uint64_t rows = (uint64_t(bigEndian(header)) * std::max<uint64_t>(1, bits) + 7) / 8 + 1;
  // Room for the stream's own header, check and blocks beside the rows.
  constexpr uint64_t kSlack = 1024;
  return rows * bigEndian(header.substr(4)) <= packedBytes * kMostInflated + kSlack;
}

}  // namespace

std::optional<ImageInfo> inspectPng(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return {};
  bytes.remove_prefix(kSignature.size());
  ImageInfo info;
  std::string_view header;
  uint64_t packed = 0;  ///< bytes of the rows' stream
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
      header = data;
    } else if (type == "IDAT") {
      packed += length;
    } else if (type == "tEXt" && data.starts_with(kKeyword)) {
      std::istringstream in{std::string(data.substr(kKeyword.size()))};
      if (!readLayout(in, info)) return {};
    } else if (type == "IEND" && info.width > 0 && info.height > 0) {
      if (!couldHold(header, packed)) return {};
      return info;
    }
    bytes.remove_prefix(length + kChunkOverhead);
  }
  return {};
}

std::optional<Image> decodePng(std::string_view bytes) {
  const auto info = inspectPng(bytes);
  if (!info) return {};
  if (auto image = unpackWhole(bytes, *info)) return image;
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

size_t Bands::memoryFor(int band) const {
  const size_t width = size_t(info.width), height = size_t(rowsOf(band));
  return std::max(width * 4, width * size_t(channels) + 1) * height;
}

std::optional<Bands> bandsOf(std::string_view bytes) {
  const auto info = inspectPng(bytes);
  if (!info) return {};
  std::optional<Stream> found = ownStream(bytes);
  if (!found || !found->own) return {};
  Bands bands{*info, 0, found->channels, found->data, std::move(found->joined)};
  // The table follows the layout in our own text chunk, which inspectPng found sound.
  std::istringstream in{std::string(*found->own)};
  ImageInfo layout;
  readLayout(in, layout);
  if (!(in >> bands.rows) || bands.rows <= 0 || bands.rows > kBandRows) return {};
  // Past the stream's own header of two bytes.
  bands.starts.push_back(2);
  for (size_t start = 0; in >> start;) bands.starts.push_back(start);
  if (!in.eof()) return {};
  const std::string_view stream = bands.packed();
  bands.starts.push_back(stream.size());
  const int count = (info->height + bands.rows - 1) / bands.rows;
  // Deflate, with no dictionary given beforehand.
  if (stream.size() < 2 || (uint8_t(stream[0]) & 0x0f) != 8 || (uint8_t(stream[1]) & 0x20) != 0 ||
      (uint8_t(stream[0]) << 8 | uint8_t(stream[1])) % 31 != 0 || bands.count() != count ||
      !std::ranges::is_sorted(bands.starts, std::less_equal<>{}))
    return {};
  return bands;
}

bool unpackBand(const Bands& bands, int band, uint8_t* memory) {
  if (band < 0 || band >= bands.count()) return false;
  // A band ends where the packer flushed the stream, not at its last block: an empty last block makes it whole.
  const std::string_view stream = bands.packed();
  thread_local std::string piece;
  piece.assign(stream.substr(bands.starts[band], bands.starts[band + 1] - bands.starts[band]));
  piece.append("\x03\x00", 2);
  const size_t width = size_t(bands.info.width), rows = size_t(bands.rowsOf(band));
  const size_t packed = (width * size_t(bands.channels) + 1) * rows;
  const size_t first = bands.channels == 4 ? 0 : width * 4 * rows - packed;
  thread_local std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater{
      libdeflate_alloc_decompressor(), &libdeflate_free_decompressor};
  if (!inflater) return false;
  if (libdeflate_deflate_decompress(inflater.get(), piece.data(), piece.size(), memory + first, packed, nullptr) !=
      LIBDEFLATE_SUCCESS)
    return false;
  return rowsToPixels(memory, first, width, rows, bands.channels, false);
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
