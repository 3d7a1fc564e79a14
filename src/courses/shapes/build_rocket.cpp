/*
 * Deals a rocket with two parts moved to a tray among misfits, and launches it once both are back.
 * A dragged piece checks in its own step whether it is near its `target`, then glides there; at
 * the end of the glide it becomes a standing part and the level looks for missing ones. When none
 * is left, a single animated rocket replaces the pieces, and its end leads through a celebration
 * and a pause to the next rocket. `target` and `busy` together tell missing parts, standing parts
 * and misfits apart.
 */
#include "courses/shapes/build_rocket.hpp"

namespace brevik {
namespace {

struct RocketPart {
  std::string_view shape;
  Vec2 place;
};

constexpr std::array<RocketPart, 6> kPlan{{{"circle", {513, 239}},
                                           {"square", {513, 351}},
                                           {"triangle", {513, 108}},
                                           {"rhombus", {443, 418}},
                                           {"rhombus", {584, 418}},
                                           {"rectangle", {513, 294}}}};
constexpr float kSnapDistance = 150;
constexpr float kFullSizeDistance = 200;
constexpr float kTrayHeight = 100;
/// A tall piece keeps at least this width in the tray, so that the body rectangle is no sliver to a small finger.
constexpr float kTrayWidth = 58;
constexpr float kCarriedDepth = -110;
/// Just behind the parts standing in the rocket and the pieces at rest.
constexpr float kContourDepth = -9;

// A misfit has no target and a standing part is busy, so neither counts as missing.
bool isMissing(const item_repeat6& piece) { return piece.target && !piece.busy; }

}  // namespace

item_repeat6::item_repeat6(obj_control_shapes_repeat6& of) : ShapesPiece(of), game(of) { heldDepth = kCarriedDepth; }

void item_repeat6::stand() {
  busy = true;
  // The lower depth lies in front, so the circle, square and rhombuses cover the edges of the
  // triangle and rectangle where they meet.
  depth = isOneOf(name, "triangle", "rectangle") ? -10 : -11;
  if (name != "rectangle") return;
  setPicture(sprite("spr_rect"));
  spr = sprite("spr_rect_sh");
}

void item_repeat6::fitIntoTray() {
  const Vec2 size{picture().width(), picture().height()};
  // Fits the height to 100 unless that makes the piece narrower than 58, and never enlarges it. A
  // picture of 100 by 400 gets max(0.25, 0.58), so it is 58 wide and 232 high.
  start_sc = std::min(1.f, std::max(kTrayHeight / size.y, kTrayWidth / size.x));
  scale = both(start_sc);
}

void item_repeat6::step() {
  ShapesPiece::step();
  if (busy) return;
  // The piece grows as it leaves the tray: from a tray scale of 0.5 it reaches 0.75 at a distance
  // of 100, and full size from 200 on.
  scale = both(mix(start_sc, 1, std::min(1.f, distance(pos, start) / kFullSizeDistance)));
  // A held part snaps in from less than 150 away without being let go. Misfits have no target and
  // stop here.
  if (!md || !target || distance(pos, *target) >= kSnapDistance) return;
  settle();
  // The part is counted at the snap, but the launch waits for the end of a path.
  game->partPlaced();
  glideTo(*target, kGlideSpeed);
}

void item_repeat6::pathEnd() {
  // `busy` tells a glide into the rocket from other paths. The launch check may follow both, as it
  // does nothing while a part is missing.
  busy ? stand() : ShapesPiece::pathEnd();
  game->launchIfComplete();
}

void rocket_rep6::animationEnd(std::string_view ended) {
  if (ended == "idle") {
    play("action");
    snd("sfx_shapes_launch");
    return;
  }
  onGone();
  destroy();
}

void obj_control_shapes_repeat6::create() {
  setUp<obj_shapes_fox_repeat6>("sh_repeat6");
  // The contour marks each place with a soft shadow of its shape; it lies under the pieces, as the tray does, so
  // that neither a part standing in the rocket nor one carried over it is dimmed by the shadows.
  depth = kContourDepth;
  kill = 1;
  spawn<Scenery>({roomSize().x - 70, roomCentre().y}, sprite("spr_podklad"));
  instruct();
  startRocket();
}

void obj_control_shapes_repeat6::draw(Canvas& canvas) {
  if (draw_contour) canvas.draw(sprite("spr_contour"), roomCentre());
}

void obj_control_shapes_repeat6::startRocket() {
  draw_contour = true;
  const auto absent = irandom_arr(0, 5, 2);
  // The four tray slots in random order, at y 70, 182, 294 and 406; each piece put into the tray
  // uses one up.
  auto freeSlots = irandom_arr(0, 3, 4);
  const auto intoTray = [&](std::string_view shape, Color color) -> item_repeat6& {
    auto& piece = spawn<item_repeat6>({930, freeSlots.back() * 112 + 70}, *this);
    freeSlots.pop_back();
    piece.become(shape, color);
    piece.fitIntoTray();
    return piece;
  };

  std::vector<std::string_view> misfits(kShapes.begin(), kShapes.begin() + 5);
  for (int i = 0; i < int(kPlan.size()); ++i) {
    const auto& [shape, place] = kPlan[i];
    if (isOneOf(i, absent[0], absent[1])) {
      intoTray(shape, col_ret_rep6(shape)).target = place;
      // A missing shape may not be a misfit too, or the child could pick a piece that looks right
      // and does not snap. If both rhombuses are missing, the second erase finds nothing.
      std::erase(misfits, shape);
    } else {
      auto& part = spawn<item_repeat6>(place, *this);
      part.become(shape, col_ret_rep6(shape));
      part.stand();
    }
  }
  // The two missing parts leave two slots, which the misfits fill.
  while (!freeSlots.empty()) {
    const std::string_view shape = choose(misfits);
    intoTray(shape, anyShapeTint());
  }
  startHints();
}

void obj_control_shapes_repeat6::pointAtMove() {
  item_repeat6* last = nullptr;
  for (auto& piece : all<item_repeat6>()) {
    if (isMissing(piece)) last = &piece;
  }
  if (last) return pointFrom(*last, *last->target, kCarriedDepth);
  helpedWith = true;
}

void obj_control_shapes_repeat6::partPlaced() {
  // `kill` is not set back for a new rocket, so reports cover the two parts of the first one.
  if (kill <= 2) report("move_item_<{}>", kill);
  ++kill;
  ++loop_cnt;
}

void obj_control_shapes_repeat6::launchIfComplete() {
  if (any<item_repeat6>(isMissing)) return;
  // The contour and the separate pieces go together, since the whole rocket appears in their
  // place.
  draw_contour = false;
  destroyAll<item_repeat6>();
  spawn<rocket_rep6>(roomCentre(), Callback{this, &obj_control_shapes_repeat6::rocketGone});
}

void obj_control_shapes_repeat6::rocketGone() {
  cha->celebrate();
  rocketPause.start(60_frames);
}

void obj_control_shapes_repeat6::endRocket() {
  // Play goes on beside the next button with a new rocket.
  showNext<obj_shapes_repeat6_next>(750);
  startRocket();
}

}  // namespace brevik
