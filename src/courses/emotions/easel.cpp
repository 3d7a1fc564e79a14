#include "courses/emotions/easel.hpp"

namespace brevik {
namespace {

constexpr int kParts = 3;
constexpr Vec2 kTargets[kParts]{{512, 198.5f}, {514, 352}, {514, 392}};
constexpr int kHull = 2;

}  // namespace

emotions_item_repeat9::emotions_item_repeat9(EmotionsStage& of, int number, Vec2 goal)
    : PicturePart(of, sprite(fmt::format("spr_part_{}", number)), goal,
                  {.trayDepth = -70, .heldDepth = -300, .backDepth = -60}),
      ind(number) {}

void emotions_item_repeat9::landed() {
  closeGap();
  // A lower depth is nearer the viewer, so part 2 lies behind the other two whatever order they
  // land in.
  depth = ind == kHull ? -110 : -111;
  setPicture(sprite(fmt::format("spr_part_{}_2", ind)));
}

void obj_control_minigame_9::create() {
  depth = -50;
  scale = both(0.96f);
  alpha = 0;
  kill = 1;
  helpedWith = false;
  hurryFirstRun();
  setPicture(sprite("spr_contur"));
  snd_itemAppear();
  for (int i = 0; i < kParts; ++i) {
    auto& part = spawn<emotions_item_repeat9>(traySlot(i), *this, i + 1, kTargets[i]);
    part.slot = i;
    part.onPlaced = {this, &obj_control_minigame_9::partPlaced};
    part.onLanded = {this, &obj_control_minigame_9::partLanded};
  }
  spawn<EaselPainter>(roomCentre());
  narrate({"1_6", "2_1"}, {this, &EmotionsStage::instructed});
}

void obj_control_minigame_9::partPlaced() {
  armHint();
  snd_dragSucc();
  reportStep("items");
  // kill starts at 1 and is reported before it grows, giving 1 to 3. The third drop tests 3 < 3,
  // leaves kill at 4 and cancels the hint armed above.
  if (kill++ < kParts) return;
  stopHint();
}

void obj_control_minigame_9::partLanded() {
  // The boat is praised once it stands whole and in colour on the easel, not while its last part is still flying.
  if (kill <= kParts || any<emotions_item_repeat9>([](const auto& part) { return part.moving(); })) return;
  for (auto& painter : all<EaselPainter>()) painter.cheer();
  narrate({"2_3"}, {this, [this] { ending.begin(-500); }});
}

void EaselPainter::animationEnd(std::string_view ended) {
  if (ended == "easel_happy") play("easel_glad");
}

void obj_control_minigame_9::draw(Canvas& canvas) {
  drawStoryTray(canvas, alpha);
  canvas.draw(sprite("spr_molbert"), pos, {.alpha = alpha});
  drawSelf(canvas);
  ending.move_surf(canvas);
}

}  // namespace brevik
