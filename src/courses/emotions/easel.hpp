// The inspiration story's game: the child puts three parts of a picture on the easel, and each takes its colours.
#pragma once

#include "courses/emotions/pieces.hpp"

namespace brevik {

class emotions_item_repeat9 : public PicturePart {
 public:
  emotions_item_repeat9(EmotionsStage& of, int number, Vec2 goal);
  bool takesPress() const override { return PicturePart::takesPress() && !moving(); }

 private:
  void landed() override;

  const int ind;
};

/// The hedgehog beside his easel, watching his idea take shape.
class EaselPainter : public Scenery {
 public:
  EaselPainter() : Scenery(sprite("spr_action_em9"), -60) { alpha = 0; }
  void cheer() { play("easel_happy"); }

 private:
  void create() override { play("easel_idle"); }
  void step() override { fadeIn(*this, kStoryFade); }
  void animationEnd(std::string_view ended) override;
};

class obj_control_minigame_9 : public EmotionsStage {
 public:
  bool waiting() const override { return lastFreeItem() != nullptr; }

 private:
  void create() override;
  void step() override { fadeIn(*this, kStoryFade); }
  void draw(Canvas& canvas) override;
  std::string instruction() const override { return "2_1"; }
  void pointAtMove() override { lastFreeItem()->showWay(-600); }
  void partPlaced();
  void partLanded();

  StoryEnd ending;
};

}  // namespace brevik
