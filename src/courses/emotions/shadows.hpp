// Fear: shadows frighten the fox at night. The child carries three of them into the lamplight, to see what they are.
#pragma once

#include "courses/emotions/pieces.hpp"

namespace brevik {

/// A shadow.
class em2_item : public StoryItem {
 public:
  em2_item(EmotionsStage& of, int which);
  const int ind;

 private:
  void landed() override;
};

class control_emotions_minigame_2 : public EmotionsStage {
 public:
  /// `things` are those whose shadows frightened the fox, in the order of the tray.
  explicit control_emotions_minigame_2(std::vector<int> things) : shadows(std::move(things)) {}
  bool waiting() const override { return told && !revealing && lastFreeItem(); }
  void instruct();

 private:
  void create() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;
  void roomEnd() override;
  std::string instruction() const override { return "2"; }
  void pointAtMove() override { lastFreeItem()->showWay(-600); }
  void showShadows();
  void shadowsExplained();
  void shadowDropped();
  void reveal(int which);

  const std::vector<int> shadows;
  std::string nextSkin;    ///< of the thing being revealed; empty before the first
  bool told = false;       ///< the mother has said what to do with the shadows
  bool revealing = false;  ///< from a drop until its thing stands in the light
  bool slowedHints = false;
  StoryEnd ending;
  Timer lastLook{this, [this] { ending.begin(-500); }};
};

/// The movie of the fox in bed.
class bg_em2 : public Object {
 public:
  /// The things whose shadows are on the wall, drawn at random for this visit.
  const std::vector<int>& shadows() const { return shown; }

 private:
  void create() override;
  void step() override;
  void animationEnd(std::string_view) override;
  void allTold();

  std::vector<int> shown;
  bool told = false;
};

class control_emotions_repeat2 : public obj_game_control {
  void create() override;
};

}  // namespace brevik
