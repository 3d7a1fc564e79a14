// One sheet a scenario: a dozen frames of a playthrough, each with the line being spoken.
#include <fmt/core.h>

#include <sstream>

#include "audio/voices.hpp"
#include "drive/commands.hpp"

namespace brevik {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr int kCellWidth = 560;
constexpr int kLabelHeight = 24;
constexpr int kGap = 4;

uint8_t* pixelAt(Image& image, int x, int y) { return &image.pixels[(size_t(y) * image.width + x) * 4]; }

void pasteShrunk(Image& sheet, Image shot, int left, int top, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      const int x0 = x * shot.width / kCellWidth, x1 = std::max(x0 + 1, (x + 1) * shot.width / kCellWidth);
      const int y0 = y * shot.height / height, y1 = std::max(y0 + 1, (y + 1) * shot.height / height);
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int sy = y0; sy < y1; ++sy) {
          for (int sx = x0; sx < x1; ++sx) sum += pixelAt(shot, sx, sy)[c];
        }
        pixelAt(sheet, left + x, top + y)[c] = uint8_t(sum / ((x1 - x0) * (y1 - y0)));
      }
    }
  }
}

void pasteLabel(Image& sheet, const std::string& text, int left, int top) {
  Image label = graphics().shaper.render(validUtf8(text), {.size = 14}, 1);
  const int skip = int(-label.trim.y) - 2;
  for (int y = 0; y < std::min(kLabelHeight, label.height - skip); ++y) {
    for (int x = 0; x < std::min(kCellWidth, label.width); ++x) {
      std::fill_n(pixelAt(sheet, left + x, top + y), 3, uint8_t(255 - pixelAt(label, x, y + skip)[3]));
    }
  }
}

/// The words of a line, from the English script where the sources lie beside the build; else its id.
std::string wordsOf(std::string id, const Options& options) {
  // A few callers name the file rather than the line.
  if (id.ends_with(".ogg")) id.resize(id.size() - 4);
  const Files scripts(options.dataFolder() + "/../content/voice", {});
  for (const std::string& name : scripts.list("en")) {
    std::istringstream script(scripts.read("en/" + name).value_or(""));
    for (std::string row; std::getline(script, row);) {
      if (row.starts_with(id + "\t")) return fmt::format("“{}”", row.substr(row.rfind('\t') + 1));
    }
  }
  return id;
}

/// Plays on whatever is missing or stuck: the sheet is how one sees why.
Frames playQuietly(Session& session, const std::function<void(Frames)>& afterEachFrame) {
  Player player(session);
  Frames frames = 0;
  while (frames < kLongestLevel && !player.play(1)) afterEachFrame(frames++);
  return frames;
}

}  // namespace

void gallery(const Scenario& scenario, const Setup& setup, const std::string& folder) {
  Setup variant = setup;
  variant.run = std::max(1, setup.run);
  variant.render = false;
  const Frames length = playQuietly(*open(scenario, variant), [](Frames) {});

  variant.render = true;
  const auto session = open(scenario, variant);
  const int cellHeight = int(kCellWidth * session->setup.window.y / session->setup.window.x);
  Image sheet{{kColumns * (kCellWidth + kGap), kRows * (cellHeight + kLabelHeight)}};
  sheet.pixels.assign(size_t(sheet.width) * sheet.height * 4, 255);
  // The first frames lie under the crossfade from the room before.
  const Frames from = std::min(12, length / 2);
  int taken = 0;
  playQuietly(*session, [&](Frames frame) {
    if (taken == kColumns * kRows || frame < from + taken * (length - 1 - from) / (kColumns * kRows - 1)) return;
    const int left = taken % kColumns * (kCellWidth + kGap), top = taken / kColumns * (cellHeight + kLabelHeight);
    const auto* line = first<obj_fsnd>();
    pasteShrunk(sheet, session->shot(), left, top, cellHeight);
    pasteLabel(sheet, fmt::format("{}  {}", frame, line ? wordsOf(line->name, setup.options) : ""), left,
               top + cellHeight);
    ++taken;
  });
  const std::string file = fmt::format("{}/{}.png", folder, scenario.name);
  if (!writeWholeFile(file, encodePng(sheet))) throw std::runtime_error("cannot write " + file);
  if (length == kLongestLevel) throw std::runtime_error(fmt::format("does not end (seed {})", setup.seed));
}

}  // namespace brevik
