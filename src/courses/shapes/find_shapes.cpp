#include "courses/shapes/find_shapes.hpp"

namespace brevik {
namespace {

constexpr int kObjectsPerScene = 3;
constexpr int kReportedScenes = 3;
constexpr int kFindsToGoal = 12;

/// In the order of `kShapes`.
constexpr Vec2 kHidingPlaces[][kObjectsPerScene] = {
    {{242, 125}, {435, 355}, {920, 175}}, {{300, 313}, {410, 115}, {783, 150}}, {{275, 140}, {290, 368}, {663, 243}},
    {{250, 175}, {480, 365}, {675, 180}}, {{350, 346}, {495, 125}, {649, 192}}, {{335, 450}, {382, 117}, {885, 345}},
    {{300, 318}, {466, 101}, {700, 347}}};
/// The outline that spreads from each hidden object, drawn as that object lies.
constexpr std::string_view kOutlines[][kObjectsPerScene] = {{"circle_2", "circle_1", "circle_3"},
                                                            {"square_1", "square_2", "square_3"},
                                                            {"triangle_3", "triangle_1", "triangle_2"},
                                                            {"rectangle_1", "rectangle_2", "rectangle_3"},
                                                            {"rhombus_2", "rhombus_1", "rhombus_3"},
                                                            {"oval_1", "oval_2", "oval_3"},
                                                            {"comb_2", "comb_1", "comb_3"}};
/// The outline grows from about the size of a hidden object.
constexpr float kOutlineScale = 0.75f;

constexpr Color kStarGold{255, 200, 69};
constexpr Color kStarShade{232, 146, 34};
constexpr Color kStarEmpty{222, 222, 236};
constexpr Color kStarEmptyShade{190, 190, 210};
/// The star on a found thing pops in over a few frames, a little too big at first.
constexpr std::array kStarPop{0.f, 0.5f, 0.9f, 1.2f, 1.3f, 1.2f, 1.1f, 1.f};
constexpr float kTallySpacing = 64;

}  // namespace

item_repeat9::item_repeat9(const Picture& picture, std::string_view shapeOutline, Callback found)
    : outline(shapeOutline), onFound(std::move(found)) {
  setPicture(picture);
  depth = -10;
}

void item_repeat9::pressed() {
  snd_tapCorrect();
  tap.start();
  if (std::exchange(md, true)) return;
  destroyAll<obj_tapHand>();
  spawn<ShapesEffect>(pos, "spr_blink", depth - 1, outline).scale = both(kOutlineScale);
  onFound();
}

void item_repeat9::step() {
  tap.step();
  if (md) ++foundFor;
}

void item_repeat9::draw(Canvas& canvas) {
  if (md) drawOutline(canvas, *this);
  drawSelf(canvas);
  if (!md) return;
  // The rim alone is lost on a pale wall, so a star stays on the thing's upper corner.
  const float pop = kStarPop[std::min<size_t>(foundFor, kStarPop.size() - 1)];
  const Vec2 corner = pos + Vec2{picture().width() * 0.36f, -picture().height() * 0.36f} * scale.x;
  drawFoundStar(canvas, corner, 0.8f * pop, true);
}

void drawFoundStar(Canvas& canvas, Vec2 at, float size, bool filled) {
  const Picture star = sprite("spr_found_star");
  if (filled) {
    canvas.draw(star, at + Vec2{0, 3 * size}, {.scale = both(size), .tint = kStarShade});
    canvas.draw(star, at, {.scale = both(size), .tint = kStarGold});
  } else {
    canvas.draw(star, at + Vec2{0, 3 * size}, {.scale = both(size), .tint = kStarEmptyShade});
    canvas.draw(star, at, {.scale = both(size), .tint = kStarEmpty});
  }
}

void FoundTally::draw(Canvas& canvas) {
  int found = 0;
  for (const auto& object : all<item_repeat9>()) found += object.md ? 1 : 0;
  for (int i = 0; i < kObjectsPerScene; ++i) {
    // Top right, where the scenes keep their sky clear.
    const Vec2 at{view().right - 96 - float(kObjectsPerScene - 1 - i) * kTallySpacing, view().top + 46};
    drawFoundStar(canvas, at, 1, i < found);
  }
}

void obj_control_shapes_repeat9::create() {
  setUp<obj_shapes_fox_repeat9>({});
  auto afterTheCircle = std::span(sh_arr).subspan(1);
  shuffle(afterTheCircle);
  scene = spawn<bg_repeat9>(roomCentre());
  spawn<FoundTally>(roomCentre());
  startScene();
}

std::string obj_control_shapes_repeat9::instruction() const {
  return fmt::format("shapes/shapes_repeat_9_{}", kShapes[sh_arr[sh_ind]]);
}

void obj_control_shapes_repeat9::startScene() {
  destroyAll<item_repeat9>();
  stopHint();
  // A hint that was still being spoken is about the scene before.
  cha->hush();
  instruct({this, [this] { startHints(); }});
  const int shape = sh_arr[sh_ind];
  scene->setPicture(sprite(fmt::format("spr_rep9BG_{}", kShapes[shape])));
  for (int i = 0; i < kObjectsPerScene; ++i) {
    spawn<item_repeat9>(kHidingPlaces[shape][i], sprite(fmt::format("spr_shape_{}{}", kShapes[shape], i)),
                        kOutlines[shape][i], Callback{this, &obj_control_shapes_repeat9::objectFound});
  }
}

void obj_control_shapes_repeat9::pointAtMove() {
  item_repeat9* last = nullptr;
  for (auto& object : all<item_repeat9>()) {
    if (!object.md) last = &object;
  }
  pointAt(last);
}

void obj_control_shapes_repeat9::objectFound() {
  awaitMove();
  ++kill;
  ++loop_cnt;
  if (killl <= kReportedScenes) report("match_task_<{}>_item_<{}>", killl, kill);
  if (kill < kObjectsPerScene) return;

  ++killl;
  kill = 0;
  scenePause.start(90_frames);
  cha->celebrate();
}

void obj_control_shapes_repeat9::endScene() {
  if (++sh_ind == sh_arr.size()) {
    shuffle(sh_arr);
    sh_ind = 0;
  }
  if (loop_cnt == kFindsToGoal) showNext<obj_shapes_repeat9_next>(950, 450);
  startScene();
}

}  // namespace brevik
