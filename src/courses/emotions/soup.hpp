// Tiredness: the fox visits the worn-out wolf, and the child drops three vegetables into the pot for its soup.
#pragma once

#include "courses/emotions/pieces.hpp"

namespace brevik {

/// A vegetable. Over the pot it falls into three slices.
class em8_item : public StoryItem {
 public:
  em8_item(EmotionsStage& pot, int which);
  const int ind;

 private:
  void landed() override { snd("em8_arrival"); }
  void animationEnd(std::string_view ended) override;
};

/// The pot, with the wolf waiting beside it.
class control_mini_game_em8 : public EmotionsStage {
 public:
  explicit control_mini_game_em8(Callback cooked) : onCooked(std::move(cooked)) {}
  bool waiting() const override { return !chopping && lastFreeItem(); }

 private:
  void create() override;
  std::string instruction() const override { return "2_1"; }
  void pointAtMove() override { lastFreeItem()->showWay(-111); }
  void showSlices(int which, float opacity);
  void chop(em8_item& vegetable);
  void chopped(int which);

  Callback onCooked;
  bool chopping = false;
};

/// The two movies, and the way from one scene to the next.
class bg_em8 : public Object {
  void create() override;
  void step() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;
  /// Says a line and goes on; with voices off it waits instead.
  void tell(std::string line, Timer& silence, Frames length, void (bg_em8::*next)());
  void beginGame();
  void serveSoup();
  void endStory() { ending.begin(); }

  bool inBurrow = true;
  Picture spr_screen;  ///< the burrow, as the fox leaves it
  StoryEnd ending;
  Timer beforeGame{this, &bg_em8::beginGame};
  Timer beforeMask{this, &bg_em8::endStory};
};

class control_emotions_repeat8 : public obj_game_control {
  void create() override;
};

}  // namespace brevik
