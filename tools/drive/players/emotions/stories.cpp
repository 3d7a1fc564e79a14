/*
 * Plays the ten emotion rooms with five functions, matched to their rooms by the table at the end.
 * `carryItem` also serves as the fallback of `calmDown` and `tryAnswers`, for when no button is
 * asked for or the story takes no answer. Each call looks at the room afresh and queues at most
 * one gesture, except `findPair`, which queues two taps.
 */
#include "courses/emotions/choose.hpp"
#include "courses/emotions/memory.hpp"
#include "courses/emotions/mend.hpp"
#include "courses/emotions/tap_stories.hpp"
#include "drive/player.hpp"

namespace brevik {
namespace {

void carryItem(Player& player) {
  // `think` waits for a hand only until its patience runs out; this holds the carrying back for as
  // long as the hand is there.
  if (any<obj_col_rpt4_hand>()) return;
  for (const auto& area : all<em1_podklad>()) {
    // The area is what the finger grips, but its part decides whether and where to.
    if (area.part && area.part->takesPress() && player.drag(area, area.part->target)) return;
  }
  for (const auto& item : all<StoryItem>()) {
    if (item.takesPress() && player.drag(item, item.target)) return;
  }
}

void calmDown(Player& player) {
  if (const auto* button = emotions_control_repeat1::askedButton()) {
    player.tap(*button);
  } else {
    carryItem(player);
  }
}

/// From the top down, so that every scene is seen.
void tryAnswers(Player& player) {
  const auto* story = first<ChoiceStory>();
  if (!story || !story->takesAnswer()) return carryItem(player);
  if (const auto* answer = first<AnswerButton>([](const auto& button) { return !button.click; })) player.tap(*answer);
}

void tapScene(Player& player) {
  if (const auto* scene = first<TapScene>(); scene && scene->takesTap()) player.tap(*scene);
}

void findPair(Player& player) {
  const auto* card = first<kard_repeat10>();
  // Waits until all cards are back in "idle_1", so a new pair is not begun while one is still
  // turning.
  if (!card || any<kard_repeat10>([](const auto& each) { return !each.playing("idle_1"); })) return;
  player.tap(*card);
  if (card->twin()) player.tap(*card->twin());
}

const Moves stories[]{
    {Room::rm_emotions_repeat1, carryItem},  {Room::rm_emotions_repeat2, carryItem},
    {Room::rm_emotions_repeat3, tapScene},   {Room::rm_emotions_repeat4, tryAnswers},
    {Room::rm_emotions_repeat5, tryAnswers}, {Room::rm_emotions_repeat6, tapScene},
    {Room::rm_emotions_repeat7, calmDown},   {Room::rm_emotions_repeat8, carryItem},
    {Room::rm_emotions_repeat9, tryAnswers}, {Room::rm_emotions_repeat10, findPair},
};

}  // namespace
}  // namespace brevik
