// The pieces of one skeleton, rendered and packed onto pages.
#pragma once

#include <nlohmann/json.hpp>

#include "raster.hpp"

namespace bake {

class Atlas {
 public:
  /// Asks for a piece that is shown at up to `scale`, and returns its region's number. An empty drawing is a clear
  /// pixel.
  int add(const Markup& drawing, double scale, const Where& where);
  /// Renders at `density` pixels per shown unit (0: whatever suits each piece). Returns the skeleton's "regions".
  nlohmann::json pack(double density);

  std::vector<brevik::Image> pages;

 private:
  struct Piece {
    Markup drawing;
    double scale;
    Where where;
    brevik::Image image;
    Box box;
    int page = 0, x = 0, y = 0;
    void paint(double density);
  };
  std::vector<Piece> pieces;
};

}  // namespace bake
