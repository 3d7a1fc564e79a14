// Concentration: the alpaca stops chasing butterflies and looks closely, and the child finds five pairs of cards.
#pragma once

#include "courses/emotions/frame.hpp"

namespace brevik {

class emotions_control_minigame_repeat10;

class kard_repeat10 : public mtObj {
 public:
  kard_repeat10(emotions_control_minigame_repeat10& of, int shows, bool inBottomRow);
  /// The other card with its face, or null.
  kard_repeat10* twin() const;

  const int face;
  bool md = false;  ///< turned up by a press

 private:
  void create() override;
  void step() override;
  void pressed() override;
  void animationEnd(std::string_view ended) override;
  void stayUp() { play("idle_2"); }
  void flyAway();

  Ref<emotions_control_minigame_repeat10> game;
  const bool bottomRow;
  bool dealt = true;  ///< it still shows its face from the deal
  Timer otherTurned{this, &kard_repeat10::stayUp};
  Timer matched{this, &kard_repeat10::flyAway};
};

class emotions_control_minigame_repeat10 : public EmotionsStage {
 public:
  bool waiting() const override { return any<kard_repeat10>(); }
  void pairFound();
  void cardGone();

 private:
  void create() override;
  void draw(Canvas& canvas) override;
  std::string instruction() const override { return "2_1"; }
  void pointAtMove() override;
  void sayClosingLine();

  StoryEnd ending;
};

/// The alpaca back at her stump once every pair is found, cheering over her cards.
class AlpacaPleased : public Object {
  void create() override;
  void animationEnd(std::string_view ended) override;
};

/// The alpaca's movie.
class emotions_control_repeat10 : public obj_game_control {
  void create() override;
  void animationEnd(std::string_view ended) override;
  void focus();
  void dealCards();
};

}  // namespace brevik
