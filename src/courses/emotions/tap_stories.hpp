// Surprise and joy: every tap on the scene moves the story on. A ladybird eats six leaves; a pig gets its acorns.
#pragma once

#include "courses/emotions/frame.hpp"

namespace brevik {

/// A movie that takes a tap anywhere, and ends its story.
class TapScene : public mtObj {
 public:
  virtual bool takesTap() const = 0;

 protected:
  void draw(Canvas& canvas) override;

  StoryEnd ending;
};

/// The hints of a scene that is tapped.
class TapHints : public EmotionsStage {
 public:
  TapHints(std::string_view line, Vec2 tapAt) : hintLine(line), spot(tapAt) {}
  bool waiting() const override { return scene && scene->takesTap(); }
  /// Counts and reports a tap that the scene has taken.
  void tapped(std::string_view noun);

  Ref<TapScene> scene;

 private:
  std::string instruction() const override { return hintLine; }
  void pointAtMove() override;

  const std::string hintLine;
  const Vec2 spot;
};

/// The ladybird.
class em3_char : public Scenery {
 public:
  explicit em3_char(Callback fed) : Scenery(sprite("spr_em3_korovka"), -2), onFed(std::move(fed)) {}

 private:
  void animationEnd(std::string_view ended) override;
  Callback onFed;
};

class emotions_control_repeat3 : public TapScene {
 public:
  bool takesTap() const override;

 private:
  void create() override;
  void pressed() override;
  void animationEnd(std::string_view ended) override;
  void leafEaten();

  Ref<TapHints> hints;
  Ref<em3_char> ladybird;
  bool started = false;  ///< the opening lines are over
};

/// The pig under the oak.
class obj_bg_em6 : public TapScene {
 public:
  explicit obj_bg_em6(TapHints& of) : hints(of) {}
  bool takesTap() const override { return !tap_block; }

 private:
  void create() override;
  void pressed() override;
  void animationEnd(std::string_view ended) override;
  void openTaps();
  void endStory();

  Ref<TapHints> hints;
  int st = 1;             ///< the action being played
  bool tap_block = true;  ///< taps are refused
};

class emotions_control_6 : public TapHints {
 public:
  emotions_control_6() : TapHints("1", roomCentre()) {}

 private:
  void create() override;
};

}  // namespace brevik
