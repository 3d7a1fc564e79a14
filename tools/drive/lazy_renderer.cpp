/*
 * Copies draws into the frame surface or the window as jobs, which catchUp replays in order. A
 * draw into another texture reaches the device at once.
 */
#include "drive/lazy_renderer.hpp"

#include <utility>

#include "engine/device.hpp"
#include "engine/gfx/graphics.hpp"

namespace brevik {

void LazyRenderer::draw(Texture& target, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices) {
  const auto frameSurface = graphics().frame.texture();
  if (&target == frameSurface.get()) {
    return putOff({frameSurface, {}, area, {batches.begin(), batches.end()}, {vertices.begin(), vertices.end()}});
  }
  // This draw reads the frame surface, so the waiting jobs must fill it first.
  if (frameSurface && std::ranges::count(batches, frameSurface, &Batch::texture) > 0) catchUp();
  real.draw(target, area, batches, vertices);
}

void LazyRenderer::drawToWindow(Vec2 port, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices,
                                std::optional<Rect> only) {
  putOff({nullptr, port, area, {batches.begin(), batches.end()}, {vertices.begin(), vertices.end()}, only});
}

void LazyRenderer::putOff(Job job) {
  // The first job of a new frame drops those still waiting from an earlier one, undrawn.
  if (std::exchange(frame, frameNumber()) != frameNumber()) jobs.clear();
  jobs.push_back(std::move(job));
}

void LazyRenderer::catchUp() {
  // Empties the list before drawing, so a second call draws nothing twice.
  for (const Job& job : std::exchange(jobs, {})) {
    job.target ? real.draw(*job.target, job.area, job.batches, job.vertices)
               : real.drawToWindow(job.port, job.area, job.batches, job.vertices, job.only);
  }
}

}  // namespace brevik
