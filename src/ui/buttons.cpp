#include "ui/buttons.hpp"

#include "audio/sounds.hpp"
#include "core/hooks.hpp"
#include "core/room_change.hpp"
#include "core/shared.hpp"
#include "core/sprites.hpp"
#include "ui/no_internet.hpp"

namespace brevik {
namespace {

constexpr float kSquashUnits = 8;
constexpr Frames kSquashLength = 8_frames;
constexpr Frames kHomeHold = 60_frames;

/// Every level has a home button: its two small pictures stay for the run, rather than being read again, one after
/// the other, as each level's things are made.
struct HomeButtonPictures {
  Picture button;
  Picture popUp;
};

const HomeButtonPictures& homeButtonPictures() {
  auto& held = runState<HomeButtonPictures>();
  if (!held.button) held = {builtinSprite("spr_btnHome"), builtinSprite("spr_btnHome_popup")};
  return held;
}

}  // namespace

void Button::roomStart() {
  const float middle = roomSize().y / 2;
  const float cut = shared().deltaH;
  if (adaptive) {
    start.y = pos.y = middle + (pos.y - middle) * (middle - cut) / middle;
  } else if (relative && pos.y != middle) {
    start.y = pos.y += pos.y < middle ? cut : -cut;
  }
}

void obj_btn::create() { scale *= shared().BASE_SCALE; }

void obj_btn::roomStart() {
  if (std::exchange(btnpos_setup, false)) Button::roomStart();
}

void obj_btn::pressed() {
  if (!visible) return;
  if (timeout > 0) {
    time = 0;
    popUpAlpha = 2;
  }
  if (!down) {
    snd(kClickSound);
    const float meanSize = (box().width() + box().height()) / 2;
    orgScl = scale.x;
    dstep = -orgScl * kSquashUnits / std::max(meanSize, 2 * kSquashUnits) / 3;
    squashed = 0;
    down = popDown = true;
  }
  for (mtObj& other : all<mtObj>()) {
    if (&other != this) other.mt_enable = false;
  }
  locking = true;
}

void obj_btn::released() {
  if (timeout > 0) popDown = false;
  locking = false;
  setTouchable(true);
}

void obj_btn::step() {
  // A press that no finger makes (a hint hand's) never lifts, and would leave the whole room deaf. A button
  // that is switched off hears no lift: the level that switched it off has the room's touches until it is on
  // again, and the dispatcher then gives it the release it missed.
  if (locking && mt_enable && !(mt_devId_p && input().held(*mt_devId_p))) {
    obj_btn::released();
    mt_devId_p.reset();
  }
  if (down) squash();
  if (exists() && timeout > 0 && popDown) countHold();
}

void obj_btn::squash() {
  ++squashed;
  scale.x = orgScl + dstep * float(std::min(squashed, kSquashLength - squashed));
  scale.y = std::abs(scale.x);
  if (squashed < kSquashLength) return;
  down = false;
  if (timeout == 0) activate();
}

void obj_btn::countHold() {
  popDown = ++time < timeout;
  popUpAlpha = popDown ? 2 : 0;
  if (!popDown) activate();
}

void obj_btn::draw(Canvas& canvas) {
  drawSelf(canvas);
  canvas.draw(popUp, pos + popUpOffset, {.scale = both(0.5f * shared().BASE_SCALE), .alpha = popUpAlpha});
  popUpAlpha = approach(popUpAlpha, 0, 0.2f);
}

void obj_btn::removed() { locking ? setTouchable(true) : setTouchable<obj_btn>(true); }

void ReleaseButton::pressed() {
  md = true;
  showPressed(true);
}

void ReleaseButton::step() {
  if (md) showPressed(mt_over);
}

void ReleaseButton::releasedOver() {
  if (md) activate();
}

void ReleaseButton::released() {
  if (std::exchange(md, false)) showPressed(false);
}

void obj_btnHome::create() {
  const HomeButtonPictures& pictures = homeButtonPictures();
  setPicture(pictures.button);
  obj_btn::create();
  popUp = pictures.popUp;
  popUpOffset.x += box().width() / 2 + 8;
  timeout = shared().HomeBtnTiming == 1 ? kHomeHold : 0;
  depth = -2000;
}

void obj_btnHome::backKey() {
  if (timeout == 0) activate();
}

void obj_btnHome::activate() {
  const bool skipsIntro =
      isOneOf(currentRoom(), Room::rm_shapes_intro, Room::rm_emotions_intro, Room::rm_numbers_intro);
  if (hooks().goalReached() || skipsIntro) hooks().recordNextLevel();
  room_goto_f(Room::rm_menu_map);
}

void obj_btnHomeC::create() {
  setPicture(builtinSprite("spr_btnHome"));
  obj_btn::create();
}

void obj_btnHomeC::backKey() {
  if (!any<obj_internet_fail_bg>()) activate();
}

void obj_btnHomeC::activate() {
  if (currentRoom() != Room::rm_parental) return room_goto_f(Room::rm_menu_map);
  shared().select_pc.reset();
  room_goto_f(Room::rm_menu_game);
}

obj_btnClose::obj_btnClose(Callback onClose) {
  obj_btn_target = std::move(onClose);
  adaptive = false;
}

void obj_btnClose::create() {
  setPicture(builtinSprite("spr_btnClose"));
  obj_btn::create();
}

}  // namespace brevik
