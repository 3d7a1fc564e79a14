// The message box and the text-input dialog. They lie over everything and take every new touch; play goes on below.
#pragma once

#include <deque>
#include <functional>

#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"

namespace brevik {

class Dialogs {
 public:
  /// Gets the text, or nothing when the dialog was cancelled. Whoever asked may be gone by then: capture a `Ref`.
  using Answer = std::function<void(std::optional<std::string>)>;

  void showMessage(std::string_view text);
  void askText(std::string_view prompt, std::string_view initial, Answer answer);

  bool isOpen() const { return !open.empty(); }
  /// Whether the host should bring up its keyboard.
  bool wantsText() const { return isOpen() && open.front().answer; }
  /// Closes the dialog in front as its tick does, with `text` in its field.
  void confirm(std::string_view text);
  /// Closes the dialog in front as its cross does.
  void cancel() { close({}); }
  /// Where the tick of the dialog in front stands, in the room.
  Vec2 confirmButton() const;

  void update(Input& in);
  void draw(Canvas& canvas) const;

 private:
  struct Dialog {
    std::string prompt;
    std::string field;
    Answer answer;  ///< none for a message box
  };

  void close(std::optional<std::string> text);
  void edit(const Input& in);
  Rect panel() const;
  Vec2 cancelButton() const;

  std::deque<Dialog> open;
  int age = 0;
};

Dialogs& dialogs();

}  // namespace brevik
