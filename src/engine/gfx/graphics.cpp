#include "engine/gfx/graphics.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/world/world.hpp"

namespace brevik {

std::shared_ptr<Texture> Graphics::makeTexture(int width, int height, const uint8_t* rgba, bool smallerCopies) {
  const size_t bytes = size_t(width) * height * 4;
  ++used->textures;
  used->bytes += bytes;
  return {renderer.makeTexture(width, height, rgba, smallerCopies).release(), [count = used, bytes](Texture* texture) {
            --count->textures;
            count->bytes -= bytes;
            std::default_delete<Texture>()(texture);
          }};
}

float Graphics::density() const { return view().empty() ? 1 : port.x / view().width(); }

float Graphics::shareToRead(std::string_view file) const {
  // Room for a little more than was seen, such as another child's taps squashing a thing a little further.
  constexpr float kHeadroom = 1.1f;
  // Too little to be worth its resampling.
  constexpr float kLeastSaving = 0.9f;
  const auto found = drawnSizes.find(file);
  if (found == drawnSizes.end()) return 1;
  const float share = found->second * density() * kHeadroom;
  return share < kLeastSaving ? share : 1;
}

DrawnSmall Graphics::drawnSmall(std::string_view file, float readArea) const {
  const auto room = leastSizes.find(world().room().name);
  if (room == leastSizes.end()) return DrawnSmall::Never;
  const auto found = room->second.find(file);
  if (found == room->second.end()) return DrawnSmall::Never;
  const auto small = [&](float covered) { return covered * covered * density() * density() < readArea * kShrunk; };
  if (small(found->second.firstFrame)) return DrawnSmall::InItsFirstFrame;
  return small(found->second.anyFrame) ? DrawnSmall::Later : DrawnSmall::Never;
}

bool Graphics::firstFrameOfEntry() const { return firstOfEntry && visitBegun == world().visits(); }

void Graphics::measureVisit() {
  if (std::exchange(measuredVisit, world().visits()) == world().visits()) return;
  foldMeasuredEntry();
  measuredEntry.rooms.insert(world().room().name);
}

void Graphics::measureLeast(const std::string& file, float least) {
  measureVisit();
  Least& kept = measuredEntry.least[{world().room().name, file}];
  kept.anyFrame = std::min(kept.anyFrame, least);
  if (firstFrameOfEntry()) kept.firstFrame = std::min(kept.firstFrame, least);
}

namespace {

/// The rows of a table between two of its places, to go over with a range-for.
template <class Place>
struct Rows {
  Place first, last;
  Place begin() const { return first; }
  Place end() const { return last; }
};
template <class Place>
Rows(Place, Place) -> Rows<Place>;

}  // namespace

void Graphics::MeasuredLeast::add(const MeasuredLeast& more) {
  for (const std::string& room : more.rooms) {
    // No room's name lies between `room` and `room` followed by a nought.
    const auto rowsOf = [&](auto& rows) {
      return Rows{rows.lower_bound({room, {}}), rows.lower_bound({room + '\0', {}})};
    };
    if (rooms.insert(room).second) {
      for (const auto& row : rowsOf(more.least)) least.insert(row);
      continue;
    }
    // A page drawn smaller there stays at what the entries before needed; one not drawn there, at none.
    for (auto& [where, kept] : rowsOf(least)) {
      const auto found = more.least.find(where);
      const Least seen = found == more.least.end() ? Least{} : found->second;
      kept.anyFrame = std::max(kept.anyFrame, seen.anyFrame);
      kept.firstFrame = std::max(kept.firstFrame, seen.firstFrame);
    }
  }
}

void Graphics::foldMeasuredEntry() { measured.add(std::exchange(measuredEntry, {})); }

Graphics::MeasuredLeast Graphics::takeMeasuredLeast() {
  foldMeasuredEntry();
  measuredVisit = -1;
  return std::exchange(measured, {});
}

Canvas::Scope Graphics::beginFrame(Rect view, bool straight) {
  lastFramesTexts = std::exchange(texts, {});
  ++framesBegun;
  firstOfEntry = std::exchange(visitBegun, world().visits()) != world().visits();
  // An entry that draws no page small counts too.
  if (measuredSizes) measureVisit();
  drawnBoxes.reset();
  straightFrame.reset();
  if (straight) {
    straightFrame.emplace(StraightFrame{port, generation});
    return canvas.retarget({.windowPort = port, .area = view, .keeps = &straightFrame->drawn}, [this] {
      if (straightFrame) straightFrame->drawing = false;
    });
  }
  if (!frame || frame.size() != port) frame = Surface(port, 1);
  return canvas.retarget({.target = frame.texture(), .area = view});
}

const Surface& Graphics::frameSurface() {
  if (!straightFrame) return frame;
  canvas.flush();
  StraightFrame& last = *straightFrame;
  // Surfaces lost since the frame was drawn take the frame surface with them, as if it had been drawn there.
  if (last.generation == generation && last.inSurface < last.drawn.size()) {
    if (!frame || frame.size() != last.port) frame = Surface(last.port, 1);
    for (const Canvas::Drawn& drawn : last.drawn) {
      renderer.draw(*frame.texture(), drawn.area, drawn.batches, drawn.vertices);
      ++frame.texture()->drawings;
      canvas.drawCalls += int(drawn.batches.size());
    }
    last.inSurface = last.drawn.size();
  }
  // A whole frame is in the surface now, and its pictures need not be kept for it.
  if (!last.drawing) straightFrame.reset();
  return frame;
}

std::optional<Vec2> Graphics::lastFrameOnlyInWindow() const {
  if (!straightFrame || straightFrame->drawing || straightFrame->generation != generation ||
      straightFrame->inSurface > 0) {
    return {};
  }
  return straightFrame->port;
}

void Graphics::drawLastFrameInto(const Surface& target) {
  canvas.flush();
  for (const Canvas::Drawn& drawn : straightFrame->drawn) {
    renderer.draw(*target.texture(), drawn.area, drawn.batches, drawn.vertices);
    ++target.texture()->drawings;
    canvas.drawCalls += int(drawn.batches.size());
  }
  straightFrame->shot = true;
}

void Graphics::letGoOfLastFrame() {
  if (!letGoOfShotFrame()) frameSurface();
}

bool Graphics::letGoOfShotFrame() {
  if (!(straightFrame && straightFrame->shot && lastShot.framesBegun == framesBegun &&
        lastShot.generation == generation && !lastShot.art.expired()))
    return false;
  straightFrame.reset();
  return true;
}

Canvas::Scope Graphics::beginWindow(Rect view) { return canvas.retarget({.windowPort = port, .area = view}); }

void Graphics::holdWindow() {
  held = {port, {}, false};
  canvas.held = &held;
}

bool Graphics::showHeld(Vec2 window) {
  canvas.flush();
  canvas.held = nullptr;
  // A new room is drawn whole, as the room change drew nothing of the last one into it.
  if (std::exchange(visitShown, world().visits()) != world().visits()) shown.forget();
  const Vec2 corner = ((window - port) / 2);
  const Rect inside = Rect::at({std::floor(corner.x), std::floor(corner.y)}, port);
  std::vector<Rect> changed = shown.changes(held.drawn, inside);
  if (held.spilled) {
    // The window shows the frame as it came, with a texture as it was before something drew into it; what is kept of
    // the frame reads that texture as it is now, so the next frame is compared with nothing and drawn whole.
    changed = {inside};
    shown.forget();
    shown.toDraw(changed, inside, 0);
  } else if (!changed.empty()) {
    if (auto boxes = shown.toDraw(changed, inside, renderer.windowAge())) {
      for (const Rect box : *boxes) drawInBox(renderer, port, held.drawn, inside, box);
      drawnBoxes = std::move(boxes);
    } else {
      for (const Canvas::Drawn& drawn : held.drawn) {
        renderer.drawToWindow(port, drawn.area, drawn.batches, drawn.vertices);
      }
    }
  }
  if (!keepsHeld) held.drawn.clear();
  return !changed.empty();
}

bool Graphics::drawHeldWhole() {
  for (const Canvas::Drawn& drawn : held.drawn) {
    renderer.drawToWindow(held.port, drawn.area, drawn.batches, drawn.vertices);
  }
  return !held.drawn.empty();
}

Picture Graphics::cachedText(std::string_view text, const TextStyle& style) {
  const std::string key =
      fmt::format("{} {} {} {} {}", style.size, style.anchor.x, style.anchor.y, style.wrapWidth, text);
  Picture& picture = texts[key];
  if (!picture) {
    const auto kept = lastFramesTexts.find(key);
    picture = kept != lastFramesTexts.end() ? kept->second : renderText(text, style);
  }
  return picture;
}

}  // namespace brevik
