/*
 * Takes the game from one room to the next and fits the view to the display. The two animated
 * changes spawn a snapshot of the old frame, then share `enter` with the bare one; it settles the
 * manifest at once and leaves loading and populating to callbacks. The snapshot lives on into the
 * new room, lowers its `share` with each draw and destroys itself at zero. `fitToScreen` leaves
 * its scale in the shared state, where the sliding snapshot reads it.
 */
#include "core/room_change.hpp"

#include <optional>

#include "core/hooks.hpp"
#include "core/log.hpp"
#include "core/manifest.hpp"
#include "core/shared.hpp"
#include "core/sprites.hpp"
#include "engine/device.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/world/world.hpp"

namespace brevik {
namespace {

// Both transitions draw by the view, so this place does not decide where the old frame appears.
constexpr Vec2 kSnapshotPlace{512, 288};
constexpr float kInFrontOfEverything = -100000;
constexpr float kWidestRatio = 2;

void loadFor(Room room, Manifest manifest) {
  auto& loader = spawn<obj_loader>({}, room, std::move(manifest));
  loader.load();
  loader.destroy();
}

/// The next room's pictures are chosen now, from the state as it is, and loaded as the room changes, once the last
/// room's things are gone.
void enter(Room room, Loader loader) {
  const bool tall = isOneOf(room, Room::rm_start, Room::rm_check_lang);
  // Empty means that no loader runs at all, which differs from a manifest without entries.
  std::optional<Manifest> pictures;
  // What the room's things read as they are made is unpacked beside the rest, rather than one file after another.
  if (loader == Loader::On) pictures = room_manifest(room) + hooks().picturesMadeWith(room);
  // The callbacks hold `room` and the pictures by value, since they can run after this call has
  // returned.
  world().goTo({int(room),
                std::string(roomName(room)),
                {1024, tall ? 576 : 512},
                [room, pictures = std::move(pictures)] {
                  fitToScreen();
                  if (pictures) loadFor(room, *pictures);
                },
                [room] { hooks().populate(room); }});
}

}  // namespace

void room_goto(Room room) { enter(room, Loader::Off); }

void room_goto_f(Room room, Loader loader) {
  Shared& state = shared();
  if (state.cur_learn == Course::Shapes) {
    // Three games share a shape: 1 to 3 give group 0 and 4 to 6 give group 1. This must come
    // before `enter`, whose manifest depends on the shape.
    state.current_shapes = hooks().return_shapes((state.cur_game - 1) / 3);
    dlog(state.cur_game);
  }
  dlog(state.current_shapes);
  if (const Picture last = screenshot()) spawn<obj_scTrans_f>(kSnapshotPlace, last);
  enter(room, loader);
}

void room_goto_s(Room room) {
  if (const Picture last = screenshot()) {
    last.setOrigin({});
    spawn<obj_scTrans_s>(kSnapshotPlace, last);
  }
  enter(room, Loader::On);
}

void fitToScreen() {
  const Vec2 display = device().display;
  // The longer side is taken as the width, whichever way round the display reports itself.
  Vec2 port{std::max(display.x, display.y), std::min(display.x, display.y)};
  dlog(fmt::format("Screen ratio:{}. Maximum supporting ratio:{}", port.x / port.y, kWidestRatio));
  port.x = std::min(port.x, port.y * kWidestRatio);

  Rect& seen = world().view;
  // A 2400x1080 display is narrowed to 2160x1080. A room of 1024x576 then shows 512 units of
  // height, and `deltaH` is 32.
  const float height = roomSize().x * port.y / port.x;
  shared().deltaH = (roomSize().y - height) / 2;
  shared().displayScale = port.x / seen.width();
  seen.top = shared().deltaH;
  seen.bottom = seen.top + height;
  graphics().port = port;
  dlog(fmt::format("RESIZE. W:{}   H: {}   r: {} s:{}", port.x, port.y, port.x / port.y, shared().displayScale));
}

void drawScreenshot(Canvas& canvas, const Picture& shot, float alpha) {
  canvas.drawStretched(shot, view(), {.alpha = alpha});
}

RoomSnapshot::RoomSnapshot(const Picture& snapshot) {
  setPicture(snapshot);
  lasting = true;
  // Hidden until `roomEnd`, so that it does not cover the old room while that is still running.
  visible = false;
  depth = kInFrontOfEverything;
}

void obj_scTrans_f::draw(Canvas& canvas) {
  share = approach(share, 0, 0.1f);
  alpha = share;
  drawScreenshot(canvas, picture(), alpha);
  if (share == 0) destroy();
}

void obj_scTrans_s::roomEnd() {
  RoomSnapshot::roomEnd();
  // From here on the sliding pass draws the frame itself, shifted; `drawPass` must switch this
  // back on before the object goes.
  graphics().showsFrame = false;
}

void obj_scTrans_s::drawPass(Pass pass, Canvas& canvas) {
  if (pass != Pass::After) return;
  share = approach(share, 0, 0.05f);
  const Rect seen = view();
  const Vec2 shift{seen.width() * share, 0};
  const auto replacing = canvas.use(kBlendCopy);
  // The surface is in pixels and the canvas in room units, hence the inverse scale. With a view
  // 1024 wide and a share of 0.75, the new frame starts at 768 and the old one at -256.
  canvas.draw(graphics().frameSurface(), seen.corner() + shift, {.scale = both(1 / shared().displayScale)});
  canvas.drawStretched(picture(), seen.moved(shift - Vec2{seen.width(), 0}));
  if (share > 0) return;
  graphics().showsFrame = true;
  destroy();
}

}  // namespace brevik
