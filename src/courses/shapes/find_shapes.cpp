/*
 * Plays scenes one after another: three objects of one shape are spawned over a background, and
 * each calls back into the level on its first tap. The third find of a scene starts a pause with
 * the fox's dance, and the end of that pause moves on to the next scene. `kill` counts the finds
 * within a scene, `killl` the scenes, and `loop_cnt` the finds across scenes.
 */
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

}  // namespace

item_repeat9::item_repeat9(const Picture& picture, Callback found) : onFound(std::move(found)) {
  setPicture(picture);
  depth = -10;
}

void item_repeat9::pressed() {
  snd_tapCorrect();
  tap.start();
  // Later taps still sound and pulse, but only the first one counts as a find.
  if (std::exchange(md, true)) return;
  destroyAll<obj_tapHand>();
  onFound();
}

void item_repeat9::draw(Canvas& canvas) {
  if (md) drawOutline(canvas, *this);
  drawSelf(canvas);
}

void obj_control_shapes_repeat9::create() {
  setUp<obj_shapes_fox_repeat9>({});
  // The circle opens the first pass. `endScene` shuffles the whole array, so a later pass may
  // start with any shape.
  auto afterTheCircle = std::span(sh_arr).subspan(1);
  shuffle(afterTheCircle);
  scene = spawn<bg_repeat9>(roomCentre());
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
                        Callback{this, &obj_control_shapes_repeat9::objectFound});
  }
}

void obj_control_shapes_repeat9::pointAtMove() {
  item_repeat9* last = nullptr;
  for (auto& object : all<item_repeat9>()) {
    if (!object.md) last = &object;
  }
  // In the pause after the third find nothing is left to point at, and `pointAt` ignores the null.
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
  // Finds come three to a scene, so the count stands at 12 just as the fourth scene ends.
  if (loop_cnt == kFindsToGoal) showNext<obj_shapes_repeat9_next>(950, 450);
  startScene();
}

}  // namespace brevik
