#include "core/touch.hpp"

#include "core/log.hpp"
#include "core/shared.hpp"
#include "engine/device.hpp"

namespace brevik {
namespace {

/// A handler may remove its own target, or end the room; nothing is delivered after that.
bool listening(const mtObj& target) { return target.exists() && !world().leaving(); }

void tellOfEveryFinger(mtObj& target) {
  const Input& in = input();
  for (int finger = 0; finger < Input::kFingers && listening(target); ++finger) {
    if (!in.pressed(finger) && !in.released(finger)) continue;
    target.mt_mouse = in.position(finger);
    in.pressed(finger) ? target.anyPress() : target.released();
  }
}

void followHeldFinger(mtObj& target, int finger) {
  target.mt_mouse = input().position(finger);
  target.mt_over = target.isUnder(target.mt_mouse);
  // A finger that lifted while its holder was switched off (a push button held by another finger switches
  // everything off) is released as soon as the holder listens again, or the dragged thing would hang there.
  if (!input().released(finger) && input().held(finger)) return;
  if (target.mt_over) target.releasedOver();
  if (target.exists()) target.released();
  target.mt_over = false;
  target.mt_devId_p.reset();
}

}  // namespace

void mtObj::takeFinger(std::optional<int> finger, Vec2 at) {
  mt_devId_p = finger;
  mt_mouse = at;
  mt_over = true;
  pressed();
}

void obj_mtPool::beginStep() {
  const Input& in = input();
  mtObj* candidate = nullptr;
  int candidateFinger = 0;
  for (mtObj& target : all<mtObj>()) {
    if (!target.mt_enable) continue;
    if (mt_singleMode && target.mt_global) tellOfEveryFinger(target);
    for (int finger = 0; finger < Input::kFingers && listening(target); ++finger) {
      if (target.mt_devId_p == finger) followHeldFinger(target, finger);
      if (!in.pressed(finger) || !target.isUnder(in.position(finger))) continue;
      if (!mt_singleMode) {
        target.takeFinger(finger, in.position(finger));
      } else if (!candidate || target.depth < candidate->depth) {
        candidate = &target;
        candidateFinger = finger;
      }
    }
  }
  if (candidate && listening(*candidate)) candidate->takeFinger(candidateFinger, in.position(candidateFinger));
}

void obj_mtPool::drawPass(Pass pass, Canvas& canvas) {
  if (pass != Pass::Gui || build() != Build::Desktop) return;
  canvas.text(fmt::format("{:.0f}", device().framesPerSecond), {2, 2}, {.size = 14, .anchor = {}},
              {.tint = {255, 0, 0}});
}

void setSingleTouch(bool single) {
  for (auto& pool : all<obj_mtPool>()) pool.mt_singleMode = single;
}

void obj_scrblock::create() {
  depth = -9000;
  pos = view().corner();
  maskBox = Rect::at({}, view().size());
}

void obj_scrblock::pressed() {
  dlog("MISS CLICK");
  target();
}

}  // namespace brevik
