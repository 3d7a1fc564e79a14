/*
 * Keeps the row of children in step with the stored profiles and carries a switch of child over to
 * the rest of the page. A press sets the state, and step() then moves the strip a little each time
 * through setUnfolded(), which resizes the touch box and the frame together. A chosen child
 * becomes the current one at once, but the page is rebuilt when the fold has ended. Making a new
 * profile leads out of the room, and roomStart() picks the strip up again on the return.
 */
#include "parental/profile_strip.hpp"

#include <fmt/core.h>

#include "audio/sounds.hpp"
#include "core/room_change.hpp"
#include "core/shaders.hpp"
#include "core/sprites.hpp"
#include "course/profiles.hpp"
#include "services/analytics.hpp"
#include "services/hub.hpp"

namespace brevik {
namespace {

constexpr size_t kMostSlots = 6;
constexpr Vec2 kCollapsedSize{202, 142};
constexpr float kSlotDistance = 144;
constexpr float kBorder = 24;
constexpr float kFoldStep = 0.2f;
constexpr float kFoldHandleWidth = 40;
constexpr float kNameWidth = 130;
constexpr float kNameDrop = 3;
constexpr Color kNameColor{255, 255, 0};

}  // namespace

// A strip that is already folding counts as open, so the answer is true again; one still unfolding
// does not, and goes on unfolding.
bool collapseProfileStrip() {
  auto* strip = first<obj_pc_prof_sel>([](const obj_pc_prof_sel& candidate) { return candidate.isOpen(); });
  if (strip) strip->state = obj_pc_prof_sel::State::Collapsing;
  return strip != nullptr;
}

Picture renderName(std::string name, float size, float width) {
  if (name.empty()) return {};
  // Where char is signed, the bytes of a non-Latin letter are negative, and without the cast they
  // would pass for control characters.
  const auto isControl = [](char byte) { return uint8_t(byte) < ' '; };
  std::ranges::replace_if(name, isControl, ' ');
  const Picture natural = renderText(name, {.size = size});
  // A name that comes out 260 wide at size 16 is set again at size 8 to fit a width of 130.
  return natural.width() <= width ? natural : renderText(name, {.size = size * width / natural.width()});
}

Vec2 obj_pc_prof_sel::slotCentre(size_t index) const {
  return pos + kCollapsedSize / 2 + Vec2{kSlotDistance * float(index), 0};
}

void obj_pc_prof_sel::create() {
  depth = -100;
  border = create_uiframe(sprite("spr_pc_avasel"), 0, kBorder, kBorder, kBorder, kBorder);
  listProfiles();
}

void obj_pc_prof_sel::listProfiles() {
  const std::string current = profile().text("guid");
  slots.clear();
  for (const std::string& guid : getProfiles()) {
    if (const auto child = loadProfile(guid)) {
      const Picture name = renderName(validUtf8(child->text("name"), 15), 16, kNameWidth);
      // Some scripts stand taller than Latin on the same line: a little lower, they keep clear of the avatar's ring.
      if (name) name.setOrigin(name.origin() - Vec2{0, kNameDrop});
      slots.push_back({avatarOf(*child), name, guid});
    }
  }
  // This has to come before the cut to six, or a current child far down the list would lose its
  // slot.
  if (const auto own = std::ranges::find(slots, current, &Slot::guid); own != slots.end()) {
    std::iter_swap(own, slots.begin());
  }
  // Five children leave room for the slot that makes a new one, six do not. Either way at least
  // one slot stands in the list, which setUnfolded() needs for its size() - 1.
  if (slots.size() < kMostSlots) {
    auto* hub = first<AppHub>();
    slots.push_back({sprite("spr_btn_pc_new"), hub ? hub->spr_text(HubText::CreateNew) : Picture(), {}});
  }
  if (slots.size() > kMostSlots) slots.resize(kMostSlots);
  setUnfolded(unfolded);
}

void obj_pc_prof_sel::setUnfolded(float share) {
  unfolded = share;
  // Four slots, half unfolded, give a width of 202 + 144 * 3 * 0.5 = 418.
  maskBox = Rect::at({}, kCollapsedSize + Vec2{kSlotDistance * float(slots.size() - 1) * share, 0});
  set_uiframe(border, pos, maskBox->size());
}

void obj_pc_prof_sel::roomStart() {
  if (!std::exchange(onTrip, false)) return;
  const size_t before = slots.size();
  // listProfiles() ends by applying this share, so it is set first.
  unfolded = 1;
  listProfiles();
  // Three children make four slots. A fourth child makes five, and the strip folds; a wizard left
  // without a new child leaves four, and the strip stays open.
  state = slots.size() == before ? State::Expanded : State::Collapsing;
  // A sixth child takes the last slot without changing their number, and the statistics page has given its points.
  rebuildPage();
}

void obj_pc_prof_sel::pressed() {
  ums_new_send_event("main_menu", "avatar_try", shared().runCount);
  // A strip that is still unfolding lands here too, so no slot can be chosen until it is fully
  // open.
  if (!isOpen()) {
    state = State::Expanding;
    snd(kClickSound);
    return;
  }
  const Rect area = box();
  for (size_t i = 0; i < slots.size(); ++i) {
    const float x = slotCentre(i).x;
    if (Rect{x - 50, area.top + 10, x + 50, area.bottom - 20}.contains(mt_mouse)) return chooseSlot(slots[i].guid);
  }
  // When the strip is fully open, the last slot's touch area ends 51 from the right edge, so it
  // does not meet this handle.
  if (mt_mouse.x < area.right - kFoldHandleWidth) return;
  state = State::Collapsing;
  snd(kClickSound);
}

void obj_pc_prof_sel::chooseSlot(std::string guid) {
  if (guid.empty()) {
    // The state stays as it is, because roomStart() decides on the return whether to fold.
    shared().addNewPlayer = onTrip = true;
    world().keepRoom();
    room_goto_f(Room::rm_menu, Loader::Off);
  } else {
    if (guid != profile().text("guid")) {
      // If the profile cannot be loaded, the current child stays, and the strip folds all the
      // same.
      if (auto chosen = loadProfile(guid, 2)) makeCurrent(std::move(*chosen));
      listProfiles();
    }
    state = State::Collapsing;
  }
  snd(kClickSound);
  upgrade_ver();
}

void obj_pc_prof_sel::step() {
  if (state == State::Expanding) {
    setUnfolded(approach(unfolded, 1, kFoldStep));
    if (unfolded == 1) state = State::Expanded;
  } else if (state == State::Collapsing) {
    setUnfolded(approach(unfolded, 0, kFoldStep));
    if (unfolded > 0) return;
    state = State::Collapsed;
    rebuildPage();
  }
}

void obj_pc_prof_sel::draw(Canvas& canvas) {
  const Rect area = box();
  draw_uiframe(canvas, border);
  {
    const Rect inside{area.left, area.top, area.right - 5, area.bottom + 50};
    const auto clipped = canvas.use(shd_rectCutOutSmooth, {{"v_rect", inside}, {"f_border", 45.f}});
    for (size_t i = 0; i < (state == State::Collapsed ? 1 : slots.size()); ++i) {
      const Slot& slot = slots[i];
      canvas.draw(slot.avatar, slotCentre(i));
      canvas.draw(slot.name, slotCentre(i) + Vec2{0, 53}, {.tint = slot.guid.empty() ? kWhite : kNameColor});
    }
  }
  canvas.draw(sprite(isOpen() ? "spr_btn_arrow_left" : "spr_btn_arrow_right"), {area.right - 25, slotCentre(0).y});
}

}  // namespace brevik
