#include "courses/colours/frame.hpp"

namespace brevik {

std::string colourCategory(std::string_view activity) {
  return fmt::format("clrs+{}<{}>", activity, getColor(shared().current_color));
}

void ColoursGame::hintDue() {
  if (wantsHint() && (++repeatedCount <= spokenHints || !spokenHints)) {
    foxSpeak(instruction(), {this, &ColoursGame::showHand});
    return;
  }
  // No hint is spoken, so the next press has none to cut.
  fox->col_fox_help = false;
  if (!wantsHint()) return;
  if (fox->speaking()) return armHint();
  fox->returnToAnim = fox->animation();
  fox->cheer(LevelFox::Cheer::Dance);
}

void ColoursGame::foxTapped() {
  if (!foxListens()) return;
  stopHint();
  instruct();
}

void Fade::step() {
  if (!leaving) {
    fadeIn(object, 0.1f);
  } else if (fadeOut(object, 0.1f)) {
    object.destroy();
  }
}

void Wobble::step() {
  if (!progress.running()) return;
  progress.step();
  const float swing = (std::sin(4 * kPi * progress.value()) + 1) / 2;
  const float least = mix(0.74f, 1, progress.value());
  object.scale = Vec2{mix(least, 1 / least, swing), mix(1 / least, least, swing)} * full;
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
