#include "course/hands.hpp"

#include "audio/sounds.hpp"
#include "core/shared.hpp"
#include "core/sprites.hpp"

namespace brevik {
namespace {

constexpr float kCarryingSpeed = 12;

void takeFrozenHand(Object& hand) {
  hand.setPicture(loadSprite("help_hand", "col_learn/hand.json"));
  hand.play("tap_1");
  hand.frameSpeed = 0;
  shared().help = true;
}

/// Where a hand takes a thing: by its middle, not by its origin, which for a character lies between its feet.
Vec2 grip(const mtObj& item) {
  const Rect box = item.box();
  return box.empty() ? Vec2{} : box.centre() - item.pos;
}

bool childIsDragging() {
  return any<obj_drag>([](const obj_drag& thing) { return thing.md; });
}

}  // namespace

void obj_col_rpt1_hand::create() {
  obj_tapHand::create();
  takeFrozenHand(*this);
}

void obj_col_rpt1_hand::animationEnd(std::string_view) {
  if (--acnt >= 0) return;
  if (!cb_obj) {
    snd_tapCorrect();
  } else if (mtObj* item = cb_obj->get()) {
    // Deaf while the hand presses it, and as open to touch afterwards as it was before.
    const bool listening = std::exchange(item->mt_enable, false);
    item->pressed();
    item->mt_enable = listening;
  }
  destroy();
}

void obj_col_rpt4_hand::create() {
  if (childIsDragging()) return destroy();
  takeFrozenHand(*this);
  depth = -200;
}

void obj_col_rpt4_hand::animationEnd(std::string_view) {
  if (sta != Stage::Tapping) return;
  // The child may have got there first while the hand was tapping.
  if (!item || childIsDragging()) {
    destroy();
    return cb();
  }
  frameSpeed = 0;
  sta = Stage::Carrying;
  glideTo(target, kCarryingSpeed);
  if (mode == Mode::Move) return item->takeFinger({}, pos);
  item->visible = false;
  hidesItem = true;
  snd(kPickUpSound);
}

void obj_col_rpt4_hand::beginStep() {
  if (sta == Stage::Carrying && mode == Mode::Move && item && !item->mt_devId_p) item->mt_mouse = pos;
}

void obj_col_rpt4_hand::step() {
  // A finger that has found the item takes it over; a hand left tapping at the spot it was taken from would point at
  // nothing.
  if (sta != Stage::Fading && item && item->mt_devId_p && input().held(*item->mt_devId_p)) return destroy();
  if (sta != Stage::Fading) return;
  alpha = approach(alpha, 0, 0.1f);
  if (alpha > 0) return;
  if (mode == Mode::Show) snd_dragFail();
  destroy();
}

void obj_col_rpt4_hand::pathEnd() {
  sta = Stage::Fading;
  if (mode == Mode::Move && item) {
    item->mt_mouse = pos;
    if (auto* dragged = dynamic_cast<obj_drag*>(item.get())) dragged->obj_drag::step();
    item->released();
  }
  cb();
}

void obj_col_rpt4_hand::giveItemToFinger() {
  // An item that has been dropped, or has set off by itself, is no longer the hand's to give.
  const bool holdsItem = item && !item->moving() && !(mode == Mode::Move && sta == Stage::Fading);
  const bool carried = mode == Mode::Move && sta == Stage::Carrying;
  sta = Stage::Fading;
  destroy();
  if (!holdsItem) return;
  // An item that turns the press down must not be left lying where the finger was.
  const Vec2 home = std::exchange(item->pos, mt_mouse - held);
  item->takeFinger(mt_devId_p, mt_mouse);
  const auto* dragged = dynamic_cast<obj_drag*>(item.get());
  if (item && !carried && !(dragged && dragged->md)) item->pos = home;
}

void obj_col_rpt4_hand::pressed() { giveItemToFinger(); }

void obj_col_rpt4_hand::handOver() {
  if (mode == Mode::Show) giveItemToFinger();
  setTouchable(true);
  destroy();
}

void obj_col_rpt4_hand::draw(Canvas& canvas) {
  if (hidesItem && item) {
    const Vec2 home = std::exchange(item->pos, pos - held);
    item->draw(canvas);
    if (item) item->pos = home;
  }
  drawSelf(canvas);
}

void obj_col_rpt4_hand::removed() {
  // However the hand goes, the item is neither left hidden nor left hanging in the air.
  if (!item) return;
  if (hidesItem) item->visible = true;
  if (mode == Mode::Move && sta == Stage::Carrying && !item->mt_devId_p) item->released();
}

obj_col_rpt1_hand& showTapHand(Vec2 at) {
  auto& hand = spawn<obj_col_rpt1_hand>(at);
  hand.frameSpeed = 1;
  return hand;
}

obj_col_rpt1_hand& showTapHand(mtObj& item, bool makesMove) {
  auto& hand = showTapHand(item.pos);
  if (makesMove) hand.cb_obj = Ref<mtObj>(item);
  return hand;
}

Ref<obj_col_rpt4_hand> showDragHand(mtObj& item, Vec2 to, bool makesMove, Callback onArrival) {
  using Mode = obj_col_rpt4_hand::Mode;
  // The thing's origin lands on the point, and the hand holds it by its middle all the way.
  const Vec2 held = grip(item);
  auto& hand = spawn<obj_col_rpt4_hand>(item.pos + held, item, to + held, makesMove ? Mode::Move : Mode::Show,
                                        std::move(onArrival));
  hand.held = held;
  hand.begin();
  return hand;
}

Ref<obj_col_rpt4_hand> showDragHand(mtObj& item, Vec2 offset, Vec2 to, bool makesMove) {
  auto hand = showDragHand(item, to + offset, makesMove);
  if (hand) {
    hand->held += offset;
    hand->pos += offset;
  }
  return hand;
}

}  // namespace brevik
