// A big fox over frosted glass asks for a high five: to say hello, to praise, or to say good-bye.
#pragma once

#include "core/touch.hpp"
#include "ui/overlays.hpp"

namespace brevik {

/// The finished level's last frame, under a veil.
void drawFinishedLevel(Canvas& canvas, float darkness);

/// The high-five fox's name and film.
inline constexpr std::string_view kHighFiveFox = "spr_fox_hi";
inline constexpr std::string_view kHighFiveFile = "menu/hi.json";

class HighFiveFox : public Object {
 public:
  explicit HighFiveFox(float blur) : max_rad(blur) {}

  void create() override;
  void animationEnd(std::string_view ended) override;
  /// Counts only while the paw is held up.
  void tapped();
  bool waitsForTap() const { return playing("action_8"); }

 protected:
  static constexpr float max_a = 0.05f;

  /// Talks through a line, and then holds up its paw.
  void ask(std::string_view line);
  virtual void slapped() {}

  const float max_rad;
  Ref<obj_blur_rect> rect;
};

/// In the transition room it praises instead of greeting, and then starts the next level.
class obj_fox_hi : public HighFiveFox {
 public:
  obj_fox_hi() : HighFiveFox(1.8f) {}

 private:
  void create() override;
  void animationEnd(std::string_view ended) override;
  void slapped() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void roomEnd() override;
  void removed() override;

  bool hide = false;
  Frames stp = 16;  ///< of the fade-out, still to go
};

class obj_fox_bye : public HighFiveFox {
 public:
  obj_fox_bye() : HighFiveFox(1.2f) {}

 private:
  void animationEnd(std::string_view ended) override;
};

/// Covers the view, and passes a tap on to the fox.
class obj_fox_hi_target : public mtObj {
  void create() override;
  void pressed() override;
};

}  // namespace brevik
