// The parental gate: a sum that a small child cannot do stands before a grown-up's action.
#pragma once

#include "core/rooms.hpp"
#include "ui/buttons.hpp"

namespace brevik {

/// Opens the gate. A right answer runs `onRight` and then opens `room`, if one is given; any other end runs `onWrong`.
void captcha(Callback onRight, Callback onWrong = {}, std::optional<Room> room = Room::rm_parental);

/// The dialog. It is a touch target only so that a tap on it does not reach the blocker behind.
class obj_captcha : public mtObj {
 public:
  Callback tar_ind;   ///< after a right answer
  Callback tar_find;  ///< after a wrong one, or a close
  std::optional<Room> goToRoom = Room::rm_parental;
  std::array<int, 2> addends{};

 private:
  void create() override;
  void endStep() override { pos.x = view().left + start.x; }
  void draw(Canvas& canvas) override;
  void removed() override;
  void pass();
  void fail();

  Picture answerBox;
  Picture emblem;
  std::vector<Ref<Object>> parts;
};

class obj_btnCapt : public obj_btn {
 public:
  obj_btnCapt(int shown, int sum, Callback right, Callback wrong)
      : val(shown), tv(sum), onRight(std::move(right)), onWrong(std::move(wrong)) {}

  const int val;  ///< the number that it shows
  const int tv;   ///< the right answer

 private:
  void create() override;
  void activate() override { val == tv ? onRight() : onWrong(); }
  void endStep() override { pos.x = view().left + start.x; }
  void draw(Canvas& canvas) override;

  Callback onRight;
  Callback onWrong;
};

inline constexpr Vec2 kParentalButtonPlace{962, 56};

/// The game menu's way into the parental area.
class obj_btnParental : public obj_btn {
  void create() override;
  void activate() override;
  void endStep() override { pos.x = view().left + start.x; }
};

}  // namespace brevik
