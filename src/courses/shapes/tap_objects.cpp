/*
 * Shows three objects of the taught shape and lets the child tap each one to colour and name it.
 * The level counts the first taps; after every third it pauses, and then turns the same objects
 * grey for another round.
 */
#include "courses/shapes/tap_objects.hpp"

namespace brevik {
namespace {

constexpr std::array<Vec2, 3> kPlaces{{{350, 175}, {550, 375}, {750, 175}}};
/// Half a second from colour to grey.
constexpr float kGreyingStep = 1.f / 15;

}  // namespace

void item_cons2::create() {
  // The pictures are numbered from 0, while `ind` runs from 1.
  setPicture(sprite(fmt::format("spr_shape_{}", ind - 1)));
  alpha = 0;
  depth = -10;
  snd_itemAppear();
}

void item_cons2::pressed() {
  snd_tapCorrect();
  tap.start();
  // An object in colour still pulses, but it is not named or counted again until `turnGrey`.
  if (std::exchange(md, true)) return;
  colourLeft = 0;
  const std::string object = fmt::format("{}_{}", shared().current_shapes, ind);
  snd_qlfplay({"shapes/item/shapes_" + object});
  destroyAll<obj_tapHand>();
  spawn<cons2_pulse>(pos, object);
  onNamed();
}

void item_cons2::turnGrey() {
  md = false;
  colourLeft = 1;
}

void item_cons2::step() {
  tap.step();
  fadeIn(*this, 0.05f);
  colourLeft = std::max(0.f, colourLeft - kGreyingStep);
}

void item_cons2::draw(Canvas& canvas) {
  if (md) {
    drawOutline(canvas, *this);
    return drawSelf(canvas);
  }
  {
    // The shader holds only inside this block, so the layer drawn after it keeps its colours.
    const auto grey = canvas.use(shd_desaturateL);
    drawSelf(canvas);
  }
  if (colourLeft > 0) {
    Look fading = look();
    // Scaling the present alpha keeps a fade-in intact: at alpha 1 with `colourLeft` 0.4, the
    // coloured copy covers the grey by 0.4.
    fading.alpha *= colourLeft;
    drawSelf(canvas, pos, fading);
  }
}

void obj_control_shapes_cons2::create() {
  setUp<obj_shapes_fox_cons2>("tile_cons2");
  voiceFirst = false;
  instruct();
  seedFromClock();
  const auto order = irandom_arr(1, 3, 3);
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    spawn<item_cons2>(kPlaces[i], order[i], Callback{this, &obj_control_shapes_cons2::objectNamed});
  }
  startHints();
}

void obj_control_shapes_cons2::pointAtMove() {
  pointAt(first<item_cons2>([](const item_cons2& item) { return !item.md; }));
}

void obj_control_shapes_cons2::objectNamed() {
  ++loop_cnt;
  if (++kill <= 3) report("tap_item_<{}>", kill);
  awaitMove();
  // `kill` runs on through the rounds, so they end at 3, 6, 9 and so on.
  if (kill % 3 != 0) return;
  roundPause.start(seconds(3));
  cha->celebrate(false);
}

void obj_control_shapes_cons2::endRound() {
  for (auto& item : all<item_cons2>()) item.turnGrey();
  showNext<obj_shapes_cons2_next>(950);
}

}  // namespace brevik
