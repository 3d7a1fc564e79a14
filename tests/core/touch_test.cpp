/*
 * Drives simulated fingers through the touch handling and compares what each target heard with an
 * expected string. Pads log every callback as a letter, so one string shows both which callbacks
 * came and in what order. The button tests use a counter for the button's action and pads as
 * bystanders, to show when others are shut out and when they hear again.
 */
#include "support/stage.hpp"
#include "ui/buttons.hpp"

namespace brevik {
namespace {

struct Pad : mtObj {
  // The depth decides who lies in front: a pad at 5 is behind one at the default 0.
  explicit Pad(float at = 0) {
    depth = at;
    maskBox = Rect::around({}, {100, 100});
  }
  void pressed() override { heard += "P"; }
  void releasedOver() override { heard += "O"; }
  void released() override { heard += "R"; }
  void anyPress() override { heard += "A"; }

  std::string heard;
};

TEST(Touch, OneNewPressAFrameGoesToTheNearestAndIsHeldUntilItLifts) {
  Stage stage;
  auto& far = spawn<Pad>({100, 100}, 5);
  auto& near = spawn<Pad>({300, 100});
  auto& tied = spawn<Pad>({300, 100});
  auto& listener = spawn<Pad>({900, 100});
  listener.mt_global = true;
  stage.down(0, far.pos);
  stage.down(1, near.pos);
  stage.step(2);
  // The finger leaves near before it lifts, so near hears R without O, while its mt_mouse still
  // follows the finger to far.
  stage.move(1, far.pos);
  stage.up(0);
  stage.up(1);
  stage.step();
  EXPECT_EQ(far.heard + tied.heard, "");
  EXPECT_EQ(near.heard, "PR");
  EXPECT_EQ(near.mt_mouse, far.pos);
  EXPECT_EQ(listener.heard, "AARR");

  // With near switched off, the pad spawned after it at the same place and depth gets the whole
  // tap.
  near.mt_enable = false;
  stage.tap(near.pos);
  EXPECT_EQ(tied.heard, "POR");
}

TEST(Touch, InMultiModeEveryTargetUnderAFingerGetsIt) {
  Stage stage;
  setSingleTouch(false);
  auto& lower = spawn<Pad>({100, 100}, 5);
  auto& upper = spawn<Pad>({100, 100});
  stage.tap(upper.pos, 3);
  EXPECT_EQ(lower.heard + upper.heard, "PORPOR");
}

TEST(Touch, ABlockerTurnsMissesAndTheBackKeyIntoOneCallbackEach) {
  Stage stage;
  auto& below = spawn<Pad>({100, 100});
  int dismissed = 0;
  spawn<obj_scrblock>({}, Callback{&below, [&] { ++dismissed; }});
  stage.tap(below.pos);
  stage.back();
  stage.back();
  stage.step(5);
  // Three inputs make two callbacks: one for the tap and one for the pair of back presses.
  EXPECT_EQ(dismissed, 2);
  EXPECT_EQ(below.heard, "");
}

obj_btn& countingButton(int& count) {
  auto& button = spawn<obj_btn>({500, 300});
  button.maskBox = Rect::around({}, {80, 80});
  // Holds count by reference, so the caller's variable must live as long as the button can act.
  button.obj_btn_target = {&button, [&count] { ++count; }};
  return button;
}

TEST(PushButton, ActsInItsEighthFrameAndKeepsOthersDeafWhileHeld) {
  Stage stage;
  int acted = 0;
  auto& button = countingButton(acted);
  auto& other = spawn<Pad>({100, 100});
  stage.down(0, button.pos);
  EXPECT_EQ(stage.until([&] { return acted == 1; }), 8);
  stage.tap(other.pos, 1);
  EXPECT_EQ(other.heard, "");

  // A level switches everything off while the fox speaks; a finger that lifts meanwhile turns nothing back on.
  setTouchable(false);
  stage.up(0);
  stage.step(20);
  EXPECT_FALSE(other.mt_enable);
  // Only the button is switched on by hand; its late release is what switches the other pad on
  // again.
  button.mt_enable = true;
  stage.step();
  stage.tap(other.pos, 1);
  EXPECT_EQ(other.heard, "POR") << "the button got the release it missed once it was on again";
}

TEST(PushButton, AThingLetGoWhileAnotherFingerHoldsTheButtonIsReleasedWhenTheButtonIs) {
  Stage stage;
  int acted = 0;
  auto& home = countingButton(acted);
  // Long enough that the few frames of this hold never reach the action, so acted stays 0.
  home.timeout = 60;
  auto& dragged = spawn<Pad>({100, 100});
  stage.down(0, dragged.pos);
  stage.step();
  stage.down(1, home.pos);
  stage.step();
  stage.move(0, {200, 100});
  stage.up(0);
  stage.step(3);
  EXPECT_EQ(dragged.heard, "P") << "switched off while the button is held";
  stage.up(1);
  stage.step(2);
  EXPECT_EQ(dragged.heard, "PR");
  EXPECT_FALSE(dragged.mt_devId_p);
  EXPECT_EQ(acted, 0);

  stage.tap(dragged.pos);
  EXPECT_EQ(dragged.heard, "PRPOR") << "the next tap is a tap of its own";
}

TEST(PushButton, InHoldModeActsOnlyAfterTheWholeHold) {
  Stage stage;
  int acted = 0;
  auto& button = countingButton(acted);
  button.timeout = 60;
  // acted carries over both rounds: 59 frames must leave it at 0, and 200 must bring it to exactly
  // 1, so a long hold does not act again at 120 or 180.
  for (const int frames : {59, 200}) {
    stage.down(0, button.pos);
    stage.step(frames);
    stage.up(0);
    stage.step(10);
    EXPECT_EQ(acted, frames >= 60);
  }
}

}  // namespace
}  // namespace brevik
