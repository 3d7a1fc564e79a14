// What the stories of the emotions course share: their feelings, their hints, their scene changes and the mask.
#pragma once

#include "course/kit.hpp"

namespace brevik {

/// Everything in the course fades by this much a frame.
inline constexpr float kStoryFade = 0.05f;

struct Emotion {
  std::string_view word;  ///< in voice lines
  std::string_view event;
  std::string_view maskLine = "3";
};

/// In the order of the rooms and of the mask's skins.
inline constexpr std::array<Emotion, 10> emotion_table{{
    {"sadness", "em+sad"},
    {"fear", "em+fear"},
    {"surprise", "em+surprise"},
    {"anger", "em+anger"},
    {"offense", "em+offense"},
    {"joy", "em+happy"},
    {"calmness", "em+calmness", "2_3"},
    {"tiredness", "em+tiredness"},
    {"inspiration", "em+inspiration"},
    {"concentration", "em+concentration"},
}};

/// A line of the room's story: "2_1" gives "emotions/emotions_sadness_2_1".
std::string storyLine(std::string_view number);
/// Says lines of the room's story in place of a hint or question that is still being spoken.
void narrate(const std::vector<std::string>& numbers, Callback onEnd = {});
/// Sends the story's analytics event.
void reportStory(std::string_view key, int hands);
/// The tray at the right edge, on which answers and pieces wait.
void drawStoryTray(Canvas& canvas, float alpha);

/// The back of a game. It fades in over the movie.
class obj_background_tiled_em : public obj_background_tiled {
 public:
  obj_background_tiled_em(int tintIndex, float atDepth);
  void step() override { fadeIn(*this, kStoryFade); }
  void draw(Canvas& canvas) override { drawWithFill(canvas, alpha); }
};

/// The fox of a game. It fades in with the background, and only ever speaks.
class EmotionsFox : public LevelFox {
 public:
  static constexpr Vec2 kPlace{100, 500};

  explicit EmotionsFox(float atDepth);
  void step() override;
};

/// The old scene's last frame, fading away over the new one.
class SceneFade : public Object {
 public:
  explicit SceneFade(Callback done = {}, const Picture& shot = screenshot());
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  Picture spr_screen;
  Callback onDone;
};

/// The reward of every story. It ends the level when both its line and its entrance are over.
class object_maska_em : public Object {
  void create() override;
  void step() override;
  void animationEnd(std::string_view ended) override;
  void halfDone();

  bool bol = false;  ///< one of the two is over
};

/// A story's last step: the mask, over a darkened still of the last frame.
class StoryEnd {
 public:
  void begin(float maskDepth = -1000);
  /// For the drawing handler of the object that ends the story.
  void move_surf(Canvas& canvas) const;

  bool move1 = false;  ///< it has begun

 private:
  Picture spr_screen;
};

/// A part of a story in which the child acts. The first timeout repeats the instruction; later ones add the hand.
class EmotionsStage : public obj_game_control {
 public:
  void hintDue() override;
  void showHand() override;
  /// Whether it is the child's turn. No hint comes while it is not.
  virtual bool waiting() const = 0;
  /// What follows the first instruction: the hand on the first run, else the wait for a hint.
  void instructed() { firstRun() ? showHand() : armHint(); }
  /// The fox of the stage repeats the instruction.
  void foxTapped();

 protected:
  static constexpr int kTimeoutsBeforeHand = 2;

  /// The number of the line that says what to do now; empty where only the hand does.
  virtual std::string instruction() const = 0;
  virtual void pointAtMove() = 0;

  /// In this course a press does not cut the fox's hint short.
  static void keepHintsUncut();
  /// On the first run every timeout brings the hand.
  void hurryFirstRun() { repeatedCount = firstRun() ? kTimeoutsBeforeHand : 0; }
  /// Reports the step that `kill` counts, as "items_<1>" or the like.
  void reportStep(std::string_view noun) const { reportStory(fmt::format("{}_<{}>", noun, kill), help_cnt); }

 private:
  void repeatInstruction(const Callback& onEnd);
};

}  // namespace brevik
