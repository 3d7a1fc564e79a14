// Contact sheets and filmstrips of baked files, posed as the game poses them.
#pragma once

#include "util.hpp"

namespace bake {

struct PreviewOptions {
  std::string output = "preview.png";
  std::string skin = "default";
  std::string background = "#CFE3D8";
  int columns = 0;          ///< cells in a row; 0 suits the subject
  std::vector<int> frames;  ///< of a filmstrip; none spreads `count` over each animation
  int count = 8;
  std::vector<float> view;  ///< x, y, width, height about the origin; none shows all
};

/// Every picture and skeleton among `paths`, which are files or folders.
void drawSheet(const std::vector<std::string>& paths, const PreviewOptions& options);
/// The named animations, or all of them.
void drawFilm(const fs::path& skeleton, const std::vector<std::string>& animations, const PreviewOptions& options);

}  // namespace bake
