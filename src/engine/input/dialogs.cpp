/*
 * Queues message boxes and text questions, and shows the one in front. A dialog with an answer
 * function is a text question and one without is a message box; that one test decides the panel's
 * place, the buttons and the keys. Each update edits the front field, reads the presses, hides
 * them from the game and then closes the dialog if asked, which brings the next one forward.
 */
#include "engine/input/dialogs.hpp"

#include "engine/events.hpp"
#include "engine/world/world.hpp"

namespace brevik {
namespace {

constexpr Color kPaper = Color::hex(0xFFF8EA);
constexpr Color kInk = Color::hex(0x4A3A3A);
constexpr Color kYes = Color::hex(0x2FB5A8);
constexpr Color kNo = Color::hex(0xF08A7E);
constexpr float kButtonRadius = 34;
constexpr size_t kLongestField = 60;
constexpr TextStyle kLettering{.size = 30};

void stroke(Canvas& canvas, Vec2 from, Vec2 to) {
  canvas.line(from, to, 8, kWhite);
  for (const Vec2 end : {from, to}) canvas.circle(end, 4, kWhite);
}

void button(Canvas& canvas, Vec2 at, Color color) {
  canvas.circle(at + Vec2{0, 4}, kButtonRadius, mix(color, kBlack, 0.18f));
  canvas.circle(at, kButtonRadius, color);
}

/// Draws one line no wider than `width`, and gives the width it took.
float fittedText(Canvas& canvas, std::string_view text, Vec2 at, float width) {
  // Empty text has no width to divide by below, and the caret needs a width of 0.
  if (text.empty()) return 0;
  const float natural = measureText(text, kLettering).x;
  // Shrinks but never enlarges: text 960 wide in a space of 480 is drawn at 0.5 and takes 480.
  const float scale = std::min(1.f, width / natural);
  canvas.text(text, at, kLettering, {.scale = both(scale), .tint = kInk});
  return natural * scale;
}

}  // namespace

void Dialogs::showMessage(std::string_view text) { askText(text, {}, {}); }

void Dialogs::askText(std::string_view prompt, std::string_view initial, Answer answer) {
  // Sent when the question is asked, even if other dialogs still stand in front of it.
  emit(Event::Kind::Message, prompt, initial);
  open.push_back({std::string(prompt), validUtf8(initial, kLongestField), std::move(answer)});
}

void Dialogs::confirm(std::string_view text) { close(std::string(text)); }

void Dialogs::close(std::optional<std::string> text) {
  if (!isOpen()) return;
  // The answer is moved out and its dialog removed before the call, so an answer that opens or
  // closes dialogs works on a queue that no longer holds its own.
  const Answer answer = std::move(open.front().answer);
  open.pop_front();
  if (answer) answer(std::move(text));
}

Rect Dialogs::panel() const {
  // The text dialog keeps to the top, clear of an on-screen keyboard.
  return wantsText() ? Rect::at({view().centre().x - 290, view().top + 24}, {580, 190})
                     : Rect::around(view().centre(), {520, 170});
}

// The buttons straddle the panel's lower edge. With text, the tick stands 60 right of the centre
// and the cross 60 left of it.
Vec2 Dialogs::confirmButton() const { return {panel().centre().x + (wantsText() ? 60.f : 0.f), panel().bottom}; }
Vec2 Dialogs::cancelButton() const { return confirmButton() - Vec2{120, 0}; }

void Dialogs::edit(const Input& in) {
  std::string& field = open.front().field;
  for (const char byte : in.typed()) {
    if (byte != '\b') {
      field += byte;
      continue;
    }
    while (!field.empty() && (uint8_t(field.back()) & 0xC0) == 0x80) field.pop_back();
    // The lead byte goes last: for C3 A9 the loop above drops A9, and this drops C3.
    if (!field.empty()) field.pop_back();
  }
  // Done after the whole run, since a character added byte by byte is not valid until its last
  // byte is in.
  field = validUtf8(field, kLongestField);
}

void Dialogs::update(Input& in) {
  if (!isOpen()) return;
  ++age;
  const auto hit = [&in](Vec2 centre) {
    for (int finger = 0; finger < Input::kFingers; ++finger) {
      // The reach is 51 units around each centre. The centres lie 120 apart, so one touch cannot
      // hit both buttons.
      if (in.pressed(finger) && distance(in.position(finger), centre) < kButtonRadius * 1.5f) return true;
    }
    return false;
  };
  const auto struck = [&in](Key key) { return std::ranges::count(in.pressedKeys(), key) > 0; };
  if (wantsText()) edit(in);
  const bool confirmed = hit(confirmButton()) || struck(Key::Enter);
  // In a text dialog Backspace belongs to the field, so there the cross alone cancels.
  const bool cancelled = wantsText() ? hit(cancelButton()) : struck(Key::Backspace);
  // Must follow the tests above, which read the very presses this clears.
  in.swallowPresses();
  if (confirmed) {
    // confirm copies the field into a new string before close removes the dialog that owns it.
    confirm(open.front().field);
  } else if (cancelled) {
    cancel();
  }
}

void Dialogs::draw(Canvas& canvas) const {
  if (!isOpen()) return;
  const Rect box = panel();
  canvas.fill(kBlack, 0.5f);
  canvas.roundedRect(box.moved({0, 7}), 30, mix(kPaper, kInk, 0.25f));
  canvas.roundedRect(box, 30, kPaper);
  fittedText(canvas, open.front().prompt, {box.centre().x, box.top + (wantsText() ? 42.f : 70.f)}, box.width() - 60);

  const Vec2 yes = confirmButton();
  button(canvas, yes, kYes);
  stroke(canvas, yes + Vec2{-14, 1}, yes + Vec2{-4, 11});
  stroke(canvas, yes + Vec2{-4, 11}, yes + Vec2{15, -10});
  if (!wantsText()) return;

  const Vec2 no = cancelButton();
  button(canvas, no, kNo);
  stroke(canvas, no + Vec2{-11, -11}, no + Vec2{11, 11});
  stroke(canvas, no + Vec2{-11, 11}, no + Vec2{11, -11});
  const Rect field = Rect::around({box.centre().x, box.top + 108}, {box.width() - 70, 60});
  canvas.roundedRect(field.grown(3), 19, kYes);
  canvas.roundedRect(field, 16, kWhite);
  const float taken = fittedText(canvas, open.front().field, field.centre(), field.width() - 30);
  // The caret shows for 18 of every 30 updates. The text is centred, so its end lies half its
  // width from the middle.
  if (age % 30 < 18) canvas.rect(Rect::around(field.centre() + Vec2{taken / 2 + 3, 0}, {2, 34}), kInk);
}

}  // namespace brevik
