/*
 * Drives the sum question that stands before the parents' area, from its four answer buttons to
 * the callbacks it ends in. The first test calls captcha directly, and the menu tests reach it
 * through openGate. After each ending they look at the room, the leftover objects and the one
 * analytics entry, which holds 1 for a right answer and 0 otherwise.
 */
#include "parental/gate.hpp"

#include <set>

#include "audio/voices.hpp"
#include "course/greeting.hpp"
#include "support/play.hpp"

namespace brevik {
namespace {

// Finds a button whose val equals its tv when right is true, or the first one that differs when
// false. The result is dereferenced unchecked, so a gate has to be open.
obj_btnCapt& answer(bool right) {
  return *first<obj_btnCapt>([right](const auto& button) { return (button.val == button.tv) == right; });
}

void openGate(Play& play) {
  play.room(Room::rm_menu_game);
  play.tap(*first<obj_btnParental>());
  play.await<obj_captcha>();
}

TEST(Gate, OffersFourDifferentAnswersWithTheSumAmongThem) {
  Play play;
  play.room(Room::rm_for_tests);
  std::set<float> placesOfTheSum;
  // If the places are drawn evenly, a hundred rounds miss one of the four with a chance of about 4
  // * 0.75^100, roughly one in 10^12.
  for (int round = 0; round < 100; ++round) {
    captcha({});
    auto& gate = *first<obj_captcha>();
    std::set<int> offered;
    for (const auto& button : all<obj_btnCapt>()) offered.insert(button.val);
    EXPECT_THAT(offered, SizeIs(4));
    EXPECT_EQ(answer(true).val, gate.addends[0] + gate.addends[1]);
    placesOfTheSum.insert(answer(true).pos.x);
    // Without this, the next round would also count the old buttons and first could return the old
    // gate.
    gate.destroy();
  }
  EXPECT_THAT(placesOfTheSum, ElementsAre(332, 452, 572, 692));
}

TEST(MenuGate, TheRightAnswerOpensTheArea) {
  Play play;
  openGate(play);
  play.tap({400, 150});
  play.tap(answer(true));
  play.until([] { return currentRoom() == Room::rm_parental; });
  EXPECT_THAT(play.analytics("main_menu", "captcha"), ElementsAre("captcha_<1>,1"));
  EXPECT_THAT(play.voices(), ElementsAre("ask_adults_help", "open_parent_section"));
}

TEST(MenuGate, EveryOtherEndLeavesTheMenuAsItWas) {
  const std::function<void(Play&)> ends[] = {[](Play& play) { play.tap(answer(false)); },
                                             [](Play& play) { play.tap(*first<obj_btnClose>()); },
                                             [](Play& play) {
                                               play.tap({100, 300});
                                             },
                                             [](Play& play) { play.back(); }};
  Play play;
  for (const auto& end : ends) {
    // The events are cleared so that each ending is checked for exactly one entry of its own.
    play.events.clear();
    openGate(play);
    end(play);
    play.step(10);
    EXPECT_EQ(currentRoom(), Room::rm_menu_game);
    EXPECT_FALSE(any<obj_captcha>() || any<obj_btnCapt>() || any<obj_scrblock>() || any<obj_btnClose>());
    EXPECT_FALSE(any<obj_fsnd>() || any<obj_fox_bye>());
    EXPECT_THAT(play.analytics("main_menu", "captcha"), ElementsAre("captcha_<0>,1"));
  }
}

TEST(Gate, ACallerMayGuardAnActionAndStayInItsRoom) {
  Play play;
  play.room(Room::rm_for_tests);
  auto& caller = spawn<Object>();
  std::string outcomes;
  for (const bool right : {false, true}) {
    captcha({&caller, [&] { outcomes += "+"; }}, {&caller, [&] { outcomes += "-"; }}, std::nullopt);
    play.tap(answer(right));
    play.step(10);
  }
  EXPECT_EQ(outcomes, "-+");
  EXPECT_EQ(currentRoom(), Room::rm_for_tests);
}

}  // namespace
}  // namespace brevik
