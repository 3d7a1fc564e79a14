#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include "engine/gfx/image.hpp"

namespace brevik {
namespace {

/// Premultiplied pixels of every kind: clear, opaque, and see-through with colours up to their alpha.
Image sample(int width, int height, bool opaque) {
  Image image{{.width = width, .height = height}, std::vector<uint8_t>(size_t(width) * height * 4)};
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    const int alpha = opaque ? 255 : int(i * 7 / 4 % 263) % 256;
    for (int c = 0; c < 3; ++c)
      image.pixels[i + c] = uint8_t(alpha == 0 ? 0 : (i / 4 * (c + 3) + i / 97) % (alpha + 1));
    image.pixels[i + 3] = uint8_t(alpha);
  }
  return image;
}

/// What any PNG reader makes of the file, premultiplied as the game keeps it.
std::vector<uint8_t> readElsewhere(const std::string& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  EXPECT_TRUE(png_image_begin_read_from_memory(&png, file.data(), file.size()));
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  EXPECT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
  for (size_t i = 0; i < pixels.size(); i += 4) {
    for (int c = 0; c < 3; ++c) pixels[i + c] = uint8_t((pixels[i + c] * pixels[i + 3] + 127) / 255);
  }
  return pixels;
}

/// The file with its layout text replaced, its checksum made good again.
std::string withLayout(std::string file, const std::function<std::string(std::string)>& change) {
  const size_t at = file.find("tEXtbrevik");
  EXPECT_NE(at, std::string::npos);
  const auto bigEndian = [](const char* p) {
    return uint32_t(uint8_t(p[0])) << 24 | uint32_t(uint8_t(p[1])) << 16 | uint32_t(uint8_t(p[2])) << 8 | uint8_t(p[3]);
  };
  const size_t length = bigEndian(&file[at - 4]);
  const std::string text = change(file.substr(at + 4, length));
  std::string body = "tEXt" + text;
  const uint32_t sum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  const auto word = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  return file.substr(0, at - 4) + word(uint32_t(text.size())) + body + word(sum) + file.substr(at + 8 + length);
}

/// The picture unpacked band by band, the bands laid one under the other; nothing when it has no sound band table or
/// a band does not add up.
std::optional<std::vector<uint8_t>> byBands(const std::string& file) {
  const auto bands = bandsOf(file);
  if (!bands) return {};
  std::vector<uint8_t> pixels;
  for (int band = 0; band < bands->count(); ++band) {
    std::vector<uint8_t> memory(bands->memoryFor(band));
    if (!unpackBand(*bands, band, memory.data())) return {};
    pixels.insert(pixels.end(), memory.begin(),
                  memory.begin() + ptrdiff_t(size_t(bands->info.width) * 4 * bands->rowsOf(band)));
  }
  return pixels;
}

TEST(Png, ATallPictureComesBackWholeAndReadsAnywhere) {
  struct Case {
    int width, height;
    bool opaque;
  };
  for (const auto [width, height, opaque] :
       {Case{5, 1, false}, Case{33, 256, true}, Case{33, 257, false}, Case{130, 700, false}, Case{64, 600, true}}) {
    const Image image = sample(width, height, opaque);
    const std::string file = encodePng(image);
    const auto back = decodePng(file);
    ASSERT_TRUE(back) << width << "x" << height;
    EXPECT_EQ(back->opaque, opaque);
    EXPECT_TRUE(back->pixels == image.pixels) << width << "x" << height;
    EXPECT_TRUE(readElsewhere(file) == image.pixels) << width << "x" << height;
    EXPECT_EQ(bandsOf(file)->count(), (height + 255) / 256);
    EXPECT_TRUE(byBands(file) == image.pixels) << width << "x" << height;
  }
}

TEST(Png, ABandTableThatDoesNotAddUpStillGivesThePicture) {
  const Image image = sample(40, 600, false);
  const std::string file = encodePng(image);
  // Layout: density, frames, size, trim, opaque, rows a band, then where each later band starts.
  const auto withRows = [](std::string rows) {
    return [=](std::string text) {
      size_t at = 0;
      for (int field = 0; field < 7; ++field) at = text.find(' ', at) + 1;
      return text.replace(at, text.find(' ', at) - at, rows);
    };
  };
  const std::vector<std::function<std::string(std::string)>> damage{
      [](std::string text) { return text.substr(0, text.rfind(' ')); },
      [](std::string text) { return text.substr(0, text.rfind(' ') + 1) + "3"; },
      [](std::string text) { return text + " 99"; },
      withRows("200"),
      withRows("300"),
  };
  for (size_t i = 0; i < damage.size(); ++i) {
    const std::string damaged = withLayout(file, damage[i]);
    const auto back = decodePng(damaged);
    ASSERT_TRUE(back) << i;
    EXPECT_TRUE(back->pixels == image.pixels) << i;
    // Band by band it is refused, whether by its table or by a band that does not come out whole.
    EXPECT_FALSE(byBands(damaged)) << i;
  }
}

TEST(Png, AHeaderThatClaimsMorePixelsThanItsDataCanHoldIsRefusedAndAFlatPictureStillReads) {
  const std::string small = encodePng(sample(4, 4, false));
  // The same data under a header of 16384 x 16384: a gigabyte of pixels from a few bytes.
  std::string hostile = small;
  const size_t header = hostile.find("IHDR") + 4;
  hostile.replace(header, 8, std::string("\0\0\x40\0\0\0\x40\0", 8));
  const uint32_t sum = crc32(0, reinterpret_cast<const Bytef*>(&hostile[header - 4]), 17);
  for (int i = 0; i < 4; ++i) hostile[header + 13 + i] = char(sum >> (24 - 8 * i));
  EXPECT_FALSE(inspectPng(hostile));
  EXPECT_FALSE(decodePng(hostile));
  EXPECT_FALSE(bandsOf(hostile));
  // A picture of one clear colour packs as tightly as pictures do, and reads all the same.
  const Image clear{{.width = 2048, .height = 2048}, std::vector<uint8_t>(size_t(2048) * 2048 * 4)};
  const std::string flat = encodePng(clear);
  const auto back = decodePng(flat);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->pixels == clear.pixels);
  EXPECT_TRUE(byBands(flat) == clear.pixels);
}

TEST(Png, WhatFollowsItsEndIsNoPartOfThePictureAndAChunkCutShortIsRefused) {
  const Image image = sample(4, 4, false);
  const std::string file = encodePng(image);
  // A chunk that claims far more bytes than there are, after the end and before it.
  const std::string claim = std::string("\x7f\xff\xff\xffzzzz", 8) + std::string(8, '\0');
  const auto after = decodePng(file + claim);
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->pixels == image.pixels);
  const size_t end = file.size() - 12;
  EXPECT_FALSE(decodePng(file.substr(0, end) + claim + file.substr(end)));
  EXPECT_FALSE(inspectPng(file.substr(0, end) + claim + file.substr(end)));
}

/// A PNG as another program writes it: 8 bits, rows as they are, and the chunks given written before the rows.
std::string writtenElsewhere(const Image& image, bool alpha, const std::function<void(png_structp, png_infop)>& more) {
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &file,
      [](png_structp to, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), size);
      },
      nullptr);
  png_set_IHDR(png, info, uint32_t(image.width), uint32_t(image.height), 8,
               alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  more(png, info);
  png_write_info(png, info);
  const int channels = alpha ? 4 : 3;
  std::vector<uint8_t> row(size_t(image.width) * channels);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::copy_n(&image.pixels[(size_t(y) * image.width + x) * 4], channels, &row[size_t(x) * channels]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file;
}

TEST(Png, AnotherProgramsPictureReadsAsThePngLibraryReadsIt) {
  // Opaque pixels, so that the straight colours written are the premultiplied ones.
  const Image image = sample(21, 9, true);
  const png_color_16 key{.red = image.pixels[0], .green = image.pixels[1], .blue = image.pixels[2]};
  const std::vector<std::pair<const char*, std::function<void(png_structp, png_infop)>>> cases{
      {"plain", [](png_structp, png_infop) {}},
      {"a colour that stands for clear",
       [&](png_structp png, png_infop info) { png_set_tRNS(png, info, nullptr, 0, &key); }},
      {"a gamma of its own", [](png_structp png, png_infop info) { png_set_gAMA(png, info, 1.0); }},
  };
  for (const auto& [name, more] : cases) {
    const std::string file = writtenElsewhere(image, false, more);
    const auto back = decodePng(file);
    ASSERT_TRUE(back) << name;
    EXPECT_TRUE(back->pixels == readElsewhere(file)) << name;
  }
  // It has no band table, and what follows its end gives it none: neither a chunk that claims more bytes than there
  // are, nor a table of our own.
  const std::string plain = writtenElsewhere(image, false, [](png_structp, png_infop) {});
  const std::string claim = std::string("\x7f\xff\xff\xffzzzz", 8) + std::string(8, '\0');
  const std::string table = withLayout(encodePng(image), [](std::string text) { return text; });
  const size_t at = table.find("tEXtbrevik") - 4;
  const std::string ownText = table.substr(at, table.find("IDAT") - 4 - at);
  for (const std::string& after : {std::string(), claim, ownText}) {
    EXPECT_FALSE(bandsOf(plain + after)) << after.size();
    ASSERT_TRUE(decodePng(plain + after)) << after.size();
  }
}

TEST(Shrunk, EachPixelIsTheAverageOfWhatItCoversWhateverTheRatio) {
  // Columns of clear and opaque white in turn: any share of them keeps half of the light.
  Image stripes{{.width = 300, .height = 200}, std::vector<uint8_t>(300 * 200 * 4)};
  for (size_t i = 0; i < stripes.pixels.size(); i += 4) {
    if (i / 4 % 2 == 1) std::fill_n(stripes.pixels.begin() + std::ptrdiff_t(i), 4, 255);
  }
  for (const auto& [width, height] : {std::pair{150, 100}, {100, 67}, {187, 131}, {37, 9}}) {
    const Image made = shrunk(stripes, width, height);
    ASSERT_EQ(made.width, width);
    ASSERT_EQ(made.height, height);
    ASSERT_EQ(made.pixels.size(), size_t(width) * height * 4);
    for (size_t i = 0; i < made.pixels.size(); ++i) EXPECT_NEAR(made.pixels[i], 127.5, 127.5 * width / 300 + 1) << i;
  }
}

TEST(Shrunk, BandByBandItIsTheSamePictureAsFromTheWholeFileAndNeverHoldsItAll) {
  struct Case {
    int width, height, toWidth, toHeight;
    bool opaque;
  };
  // Rows that straddle a band's edge, a row that covers more than a band, and one that covers the whole file.
  for (const auto [width, height, toWidth, toHeight, opaque] :
       {Case{130, 700, 89, 479, false}, Case{33, 257, 32, 256, false}, Case{64, 600, 13, 7, true},
        Case{50, 1300, 17, 1, false}, Case{20, 300, 20, 299, true}}) {
    const std::string file = encodePng(sample(width, height, opaque));
    const auto bands = bandsOf(file);
    ASSERT_TRUE(bands);
    const Image whole = shrunk(*decodePng(file), toWidth, toHeight);
    std::vector<uint8_t> pixels, memory;
    size_t most = 0;
    const bool read = unpackShrunk(
        *bands, toWidth, toHeight,
        [&](size_t size) {
          most = std::max(most, size);
          memory.assign(size, 0x5a);
          return memory.data();
        },
        [&](int top, int rows) {
          EXPECT_EQ(size_t(top) * size_t(toWidth) * 4, pixels.size()) << "rows come in order";
          pixels.insert(pixels.end(), memory.begin(), memory.begin() + ptrdiff_t(rows) * toWidth * 4);
        });
    ASSERT_TRUE(read) << width << "x" << height;
    EXPECT_TRUE(pixels == whole.pixels) << width << "x" << height << " to " << toWidth << "x" << toHeight;
    if (height > 256 && toHeight > 1) {
      EXPECT_LT(most, whole.pixels.size()) << "a band's rows at a time";
    }
  }

  // A band that does not come out whole ends the reading.
  const std::string damaged = withLayout(encodePng(sample(40, 600, false)), [](std::string text) {
    size_t at = 0;
    for (int field = 0; field < 7; ++field) at = text.find(' ', at) + 1;
    return text.replace(at, 3, "200");
  });
  ASSERT_TRUE(bandsOf(damaged));
  std::vector<uint8_t> memory;
  EXPECT_FALSE(unpackShrunk(
      *bandsOf(damaged), 20, 300,
      [&](size_t size) {
        memory.resize(size);
        return memory.data();
      },
      [](int, int) {}));
}

TEST(Shrunk, OpaqueStaysOpaqueAndNothingGrows) {
  const Image full = sample(301, 517, true);
  const Image made = shrunk(full, 173, 211);
  for (size_t i = 3; i < made.pixels.size(); i += 4) ASSERT_EQ(made.pixels[i], 255) << i;
  EXPECT_EQ(made.density, full.density) << "the units it stands for are the file's";
  const Image asked = shrunk(full, 400, 600);
  EXPECT_EQ(asked.width, full.width);
  EXPECT_EQ(asked.pixels, full.pixels);
}

}  // namespace
}  // namespace brevik
