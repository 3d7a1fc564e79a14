// Small routines that levels share.
#pragma once

#include "engine/world/world.hpp"

namespace brevik {

/// `count` different numbers from `min` to `max`, in the order drawn; empty when there are not that many.
std::vector<int> irandom_arr(int min, int max, int count);
/// The same, and surely holding `must`.
std::vector<int> irandom_arr_inc(int min, int max, int count, int must);

/// The newest of its type that would cover `point` if it stood where it was made, or null.
template <class T>
T* instance_start_position(Vec2 point) {
  T* found = nullptr;
  for (T& object : all<T>()) {
    if (object.covers(point + object.pos - object.start)) found = &object;
  }
  return found;
}

/// The scale at which a text just fits into a box. "#" breaks the line.
float text_scale(std::string_view text, float width, float height, const TextStyle& font = {});

class obj_scr_scheduler : public Object {
 public:
  explicit obj_scr_scheduler(std::function<void()> script) : routine(std::move(script)) {}
  Timer delay{this, &obj_scr_scheduler::run};

 private:
  void run();
  std::function<void()> routine;
};

/// Calls `routine` after a delay of at least one frame, unless the room ends first.
void script_schedule(std::function<void()> routine, Frames delay);

}  // namespace brevik
