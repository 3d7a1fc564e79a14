/*
 * Draws sets of different random numbers, finds the scale that fits a text into a box, and delays
 * a routine through an object that destroys itself after running it.
 */
#include "core/utilities.hpp"

#include "core/drawing.hpp"
#include "engine/random.hpp"

namespace brevik {

std::vector<int> irandom_arr(int min, int max, int count) {
  std::vector<int> drawn;
  // Without this test the loop would never end: 1 to 3 holds only three numbers, so a count of 4
  // gives an empty list.
  if (int64_t(max) - min + 1 < count) return drawn;
  while (int(drawn.size()) < count) {
    const int number = randomInt(min, max);
    if (std::ranges::count(drawn, number) == 0) drawn.push_back(number);
  }
  return drawn;
}

std::vector<int> irandom_arr_inc(int min, int max, int count, int must) {
  std::vector<int> drawn = irandom_arr(min, max, count);
  if (!drawn.empty() && std::ranges::count(drawn, must) == 0) drawn[randomInt(0, count - 1)] = must;
  return drawn;
}

float text_scale(std::string_view text, float width, float height, const TextStyle& font) {
  const Vec2 size = measureText(withLineBreaks(text), font);
  return std::min(width / size.x, height / size.y);
}

void obj_scr_scheduler::run() {
  routine();
  destroy();
}

void script_schedule(std::function<void()> routine, Frames delay) {
  // A delay of 0 becomes one frame.
  spawn<obj_scr_scheduler>({}, std::move(routine)).delay.start(std::max(1, delay));
}

}  // namespace brevik
