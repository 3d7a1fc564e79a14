#include "courses/colours/frame.hpp"

namespace brevik {

std::string colourCategory(std::string_view activity) {
  return fmt::format("clrs+{}<{}>", activity, getColor(shared().current_color));
}

void ColoursNext::activate() {
  mt_enable = false;
  // A push button's release switches every target on again, this one too.
  if (std::exchange(used, true)) return;
  reportLevelEnd(category, divisor);
  endLevel();
}

void FilledTileBack::draw(Canvas& canvas) {
  canvas.fill(fill);
  canvas.drawTiled(picture(), pos);
}

}  // namespace brevik
