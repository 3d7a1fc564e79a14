/*
 * Lets a parent set a play limit on a drum of minutes. The drum follows the finger, settles on an
 * entry and then sets `ready` and `cur_num`; the buttons wait for the first and read the second.
 * The limit itself is kept in shared(), and obj_parent_timer_btn shows its steps as a picture
 * frame.
 */
#include "parental/limit.hpp"

#include <fmt/core.h>

#include "audio/sounds.hpp"
#include "core/drawing.hpp"
#include "core/shared.hpp"
#include "core/sprites.hpp"

namespace brevik {
namespace {

// Lower depths are drawn later, so the buttons lie over the dialog and the drum over the buttons.
constexpr float kDialogDepth = -9100;
constexpr float kButtonDepth = kDialogDepth - 1;
constexpr float kDrumDepth = kButtonDepth - 1;
constexpr Color kInk = Color::hex(0x4A3A3A);

// Entry n stands at the offset plus 70 * n. On the middle line, 280, entry 1 needs an offset of
// 210 and entry 12 one of -560, so both outer offsets stop within 10 of an end entry, near enough
// for it to settle.
constexpr int kEntries = 12;
constexpr int kStepMinutes = 5;
constexpr int kPitch = 70;
constexpr int kMiddleLine = 280;
constexpr int kHighestOffset = 220;
constexpr int kLowestDrag = -540;
constexpr int kLowestOffset = -550;
constexpr std::string_view kTickSound = "gc_drag_start";

struct Plan {
  std::string_view title;
  std::string_view card;
  float x;
};
constexpr Plan kPlans[] = {{"Sleep", "sleep", 200}, {"Eat", "eat", 400}, {"Play", "play", 600}};

void drawWords(Canvas& canvas, std::string_view words, Vec2 at, Color color) {
  canvas.text(words, at, fnt_default, {.scale = both(0.4f), .tint = color});
}

/// 0 steps is no limit.
void setLimit(int steps) {
  // Three steps make 3 * 5 * 60 = 900 seconds. Both fields and the buttons' frames are set
  // together so that they agree.
  shared().parent_timer = steps > 0 ? std::optional(seconds(steps * kStepMinutes * 60)) : std::nullopt;
  shared().parent_timer_ico = steps;
  showLimit(steps);
}

void closeLimitDialog() {
  destroyAll<obj_scrblock, obj_close_game_timer, obj_control_game_timer, obj_btns_game_timer,
             obj_scroller_game_timer>();
}

}  // namespace

void openLimitDialog() {
  // Closing takes every blocker away, so it does not open over another dialog either.
  if (!any<obj_scrblock>()) spawn<obj_control_game_timer>(roomCentre());
}

void showLimit(int stepsLeft) {
  for (auto& button : all<obj_parent_timer_btn>()) button.frame = float(stepsLeft);
}

void obj_parent_timer_btn::create() {
  setPicture(builtinSprite("spr_parent_timer"));
  obj_btn::create();
  // The button is made anew with its page, so it takes its frame from the shared steps.
  frame = float(shared().parent_timer_ico);
  frameSpeed = 0;
}

void obj_parent_timer_btn::pressed() {
  obj_btn::pressed();
  openLimitDialog();
}

void obj_control_game_timer::create() {
  depth = kDialogDepth;
  backdrop = loadSprite("parent_game_timer_bg", "parental/parent_timer/bg.png");
  setPicture(loadSprite("parent_game_timer_frame", "parental/parent_timer/frame.png"));
  spawn<obj_scrblock>();
  spawn<obj_scroller_game_timer>({840, 285});
  spawn<obj_close_game_timer>({925, 70});
  for (const auto& [title, card, x] : kPlans) {
    spawn<obj_btns_game_timer>(
        {x, 450}, title, loadSprite(fmt::format("{}_kard", card), fmt::format("parental/parent_timer/{}.png", card)));
  }
  // The empty picture is what marks this button as the one that lifts the limit; see its
  // `pressed`.
  spawn<obj_btns_game_timer>({840, 450}, "Stop timer!", Picture());
}

void obj_control_game_timer::draw(Canvas& canvas) {
  canvas.draw(backdrop, roomCentre());
  canvas.draw(picture(), roomCentre());
  drawWords(canvas, "What will your child do after the game?", {400, 110}, kInk);
  drawWords(canvas, "Limit time to:", {840, 150}, kInk);
}

void obj_scroller_game_timer::create() {
  setPicture(builtinSprite("spr_timer_drum"));
  arrows = builtinSprite("spr_updown_arrow");
  depth = kDrumDepth;
  // Entry 1 starts at the drum's own height, 285, and settles up to the line in five steps.
  listOffset = int(pos.y) - kPitch;
}

int obj_scroller_game_timer::entryY(int entry) const { return listOffset + kPitch * entry + dragOffset; }

// Ends any earlier drag first, so that its distance is kept in listOffset and the new one counts
// from zero.
void obj_scroller_game_timer::pressed() {
  released();
  grabbedAt = mt_mouse.y;
}

// Moves the drag into the lasting offset and brings it into range: 210 with a drag of 60 becomes
// 220.
void obj_scroller_game_timer::released() {
  listOffset = std::clamp(listOffset + std::exchange(dragOffset, 0), kLowestOffset, kHighestOffset);
  grabbedAt.reset();
}

void obj_scroller_game_timer::step() { grabbedAt ? turn() : settle(); }

void obj_scroller_game_timer::turn() {
  // Until the drum has settled again, the dialog's buttons ignore presses.
  ready = is_stop = false;
  hand.destroy();
  // Measured from where the finger went down, not from the last step, so it replaces dragOffset
  // instead of adding to it.
  const int pull = int(std::lround(mt_mouse.y - *grabbedAt));
  const int reach = listOffset + dragOffset;
  // Past the upper bound only a pull above the grab point counts, past the lower one only a pull
  // below it. One step may still overshoot; `released` clamps that.
  if (reach > kHighestOffset ? pull < 0 : reach >= kLowestDrag || pull > 0) dragOffset = pull;
  // The second remainder keeps the result from 0 to 69 for entries above the top: -138 gives -68,
  // then 2. The line is a multiple of the pitch, so a small result means that an entry is on it or
  // just below.
  const int pastNotch = (entryY(0) % kPitch + kPitch) % kPitch;
  if (pastNotch <= 5 && !mixer().isPlaying(kTickSound)) snd(kTickSound);
}

// Picks the entry nearest the line and moves it there by one a step. At an offset of -100, 414 /
// 70 gives entry 5, which stands at 250 and arrives after 30 steps.
void obj_scroller_game_timer::settle() {
  // Of two entries equally far from the line, the upper one comes down to it.
  const int entry = std::clamp((kMiddleLine + kPitch / 2 - 1 - listOffset) / kPitch, 1, kEntries);
  if (const int y = entryY(entry); y != kMiddleLine) listOffset += y < kMiddleLine ? 1 : -1;
  if (entryY(entry) != kMiddleLine) return;
  ready = true;
  cur_num = entry;
}

// The drum shows arrows instead of numbers until it is turned again. A repeated press keeps the
// hand that is already there.
void obj_scroller_game_timer::showStopped() {
  is_stop = true;
  if (hand) return;
  hand = spawn<obj_tapHand>(pos + Vec2{30, -35});
  hand->play("no");
  hand->angle = 90;
  hand->frameSpeed = 0.5f;
  hand->invis = true;
  hand->depth = depth - 1;
}

void obj_scroller_game_timer::draw(Canvas& canvas) {
  constexpr Color kChosen{255, 255, 0}, kSettling{255, 0, 0}, kOther{0, 0, 255};
  drawSelf(canvas);
  if (is_stop) return canvas.draw(arrows, pos);
  for (int entry = 1; entry <= kEntries; ++entry) {
    const int offLine = std::abs(entryY(entry) - kMiddleLine);
    // Full up to 30 from the line and gone at 80. A neighbour 70 away gets 0.2, and so half the
    // size.
    const float opacity = std::min(1.f, float(80 - offLine) / 50);
    if (opacity <= 0) continue;
    // Under the finger an entry counts as chosen only within 30 of the line; once let go, within
    // half a pitch.
    const bool inMiddle = offLine < (grabbedAt ? 30 : kPitch / 2);
    const Color color = !inMiddle ? kOther : grabbedAt || ready ? kChosen : kSettling;
    canvas.text(std::to_string(kStepMinutes * entry), {pos.x, entryY(entry)}, fnt_default,
                {.scale = both(std::min(1.f, 2.5f * opacity)), .tint = color, .alpha = opacity});
  }
}

void obj_btns_game_timer::create() {
  setPicture(builtinSprite("spr_btn_long"));
  scale = both(0.5f);
  depth = kButtonDepth;
  adaptive = false;
}

// Waits for `ready`, so cur_num is the entry on the line. A button with a card sets that limit and
// closes the dialog, entry 4 giving 20 minutes; the one without clears the limit and leaves the
// dialog open.
void obj_btns_game_timer::pressed() {
  auto* drum = first<obj_scroller_game_timer>();
  if (!drum || !drum->ready) return;
  obj_btn::pressed();
  setLimit(card ? drum->cur_num : 0);
  card ? closeLimitDialog() : drum->showStopped();
}

void obj_btns_game_timer::draw(Canvas& canvas) {
  drawSelf(canvas);
  drawWords(canvas, title, pos, kWhite);
  canvas.draw(card, pos - Vec2{0, 160}, {.scale = both(1.2f)});
}

void obj_close_game_timer::create() {
  setPicture(loadSprite("spr_timer_close", "menu/spr_btn_close.png"));
  scale = both(0.5f);
  depth = kButtonDepth;
  adaptive = false;
}

// Closing leaves the limit as it was.
void obj_close_game_timer::pressed() {
  obj_btn::pressed();
  closeLimitDialog();
}

}  // namespace brevik
