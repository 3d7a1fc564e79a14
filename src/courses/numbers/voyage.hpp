// What the levels of the numbers course share. They end by themselves, and each brings its own fox.
#pragma once

#include "course/kit.hpp"

namespace brevik {

inline constexpr const char* kNumbersPraise = "numbers/insp9";
inline constexpr float kNumbersHandDepth = -300;

/// The word for a number from 0 to 20.
inline std::string countWord(int number) { return fmt::format("numbers/counting_count_{}", number); }
inline std::string minigameLine(int game, int line) {
  return fmt::format("numbers/counting_minigame_{}_{}", game, line);
}

/// A tapping hand in front of everything.
void showNumbersTap(Vec2 at);
/// A still hand carries `ghost`, grey and half seen, from where it stands to `to`, and takes it away with itself.
/// The ghost ends `lift` above the hand.
void showGhostDrag(Object& ghost, Vec2 to, float lift = 0);

/// Scenery that starts in a given animation.
class PlayingScenery : public Scenery {
 public:
  PlayingScenery(std::string_view spriteName, float atDepth, std::string_view first)
      : Scenery(sprite(spriteName), atDepth) {
    play(first);
  }
};

/// Closes in 10 frames, stays closed for `cnt_val`, and opens again.
class obj_num_rep1_curtain : public Object {
 public:
  obj_num_rep1_curtain();
  void step() override;
  void draw(Canvas& canvas) override;

  bool on_off = false;  ///< running
  float value = 0.1f;   ///< the alpha's step
  Frames cnt = 0;       ///< held so far
  Frames cnt_val = 15_frames;

 private:
  int risen = 0;  ///< frames the bubbles have risen
};

/// Starts a curtain, behind which a game can change its scene.
obj_num_rep1_curtain& dropCurtain();

}  // namespace brevik
