// The anger story's game: the child pulls the splinter out of the bear's paw, and puts a plaster on.
#pragma once

#include "courses/emotions/pieces.hpp"

namespace brevik {

/// The tweezers or the plaster.
class emotions_item_repeat4 : public StoryItem {
 public:
  emotions_item_repeat4(EmotionsStage& of, int ind);
  bool takesPress() const override { return !block && StoryItem::takesPress(); }

  bool block;  ///< its turn has not come

 private:
  void landed() override { destr = true; }
};

class obj_emotions_fox_repeat4 : public EmotionsFox {
 public:
  obj_emotions_fox_repeat4() : EmotionsFox(-200) {}
};

class emotions_control_game_repeat4 : public EmotionsStage {
 public:
  /// Its events carry `hands`, the hints that the choice before it took.
  emotions_control_game_repeat4(int hands, Callback treated) : choiceHands(hands), onTreated(std::move(treated)) {}
  bool waiting() const override { return nextTool() != nullptr; }

 private:
  void create() override;
  void hintDue() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;
  std::string instruction() const override { return "2_5"; }
  void pointAtMove() override { nextTool()->showWay(-300); }
  static emotions_item_repeat4* nextTool();
  void toolPlaced();
  void toolUsed();

  const int choiceHands;
  Callback onTreated;
  int st = 0;  ///< tools used
  float trayAlpha = 0;
};

}  // namespace brevik
