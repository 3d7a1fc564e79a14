/*
 * Times one step of a session crowded with gliding objects, and reports the canvas's draw calls
 * beside the time. The room is filled before the timed loop, so spawning costs nothing in the
 * result.
 */
#include <benchmark/benchmark.h>

#include "core/sprites.hpp"
#include "drive/session.hpp"

namespace brevik {
namespace {

struct Wanderer : Object {
  // Starts the first glide; each path's end then starts another.
  void create() override { pathEnd(); }
  void pathEnd() override { glideTo({randomReal(0, 1024), randomReal(0, 512)}, 4); }
};

/// A frame of 1,000 moving pictures and 20 walking foxes, with the null renderer.
void crowdedFrame(benchmark::State& state) {
  Session session({.run = 2});
  session.room(Room::rm_for_tests);
  const Picture button = builtinSprite("spr_btnHome");
  for (int i = 0; i < 1000; ++i) spawn<Wanderer>().setPicture(button);
  for (int i = 0; i < 20; ++i) {
    auto& fox = spawn<Wanderer>();
    fox.setPicture(sprite("spr_col_fox"));
    fox.play("walk");
  }
  for (auto _ : state) session.step();
  state.counters["draw_calls"] = graphics().canvas.drawCalls;
}
BENCHMARK(crowdedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brevik
