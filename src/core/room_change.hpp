// Changing rooms, and fitting each to the display.
#pragma once

#include "core/rooms.hpp"
#include "engine/world/object.hpp"

namespace brevik {

enum class Loader { Off, On };

/// Changes room under a crossfade, once the running handler is done. The new room's manifest is decided during the
/// call, so set the shared state that it depends on first; its pictures load at the change.
void room_goto_f(Room room, Loader loader = Loader::On);
/// The same, with the old frame sliding out to the left.
void room_goto_s(Room room);
/// The bare change: no crossfade, and no picture freed or loaded.
void room_goto(Room room);

/// Shows the room's full width and as much height as the display allows, up to 2:1. Every room starts with it.
void fitToScreen();

/// Draws a `screenshot` over the whole view.
void drawScreenshot(Canvas& canvas, const Picture& shot, float alpha = 1);

/// The old room's last frame, carried into the next room.
class RoomSnapshot : public Object {
 public:
  explicit RoomSnapshot(const Picture& snapshot);
  void roomEnd() override { visible = true; }

 protected:
  float share = 1;  ///< how much of the old frame still shows
};

class obj_scTrans_f : public RoomSnapshot {
 public:
  using RoomSnapshot::RoomSnapshot;
  void draw(Canvas& canvas) override;
};

class obj_scTrans_s : public RoomSnapshot {
 public:
  using RoomSnapshot::RoomSnapshot;
  void roomEnd() override;
  void draw(Canvas&) override {}
  void drawPass(Pass pass, Canvas& canvas) override;
};

}  // namespace brevik
