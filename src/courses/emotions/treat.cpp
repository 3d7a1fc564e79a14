/*
 * Plays a treatment of two steps in a fixed order. A tool that reaches the paw fades out, and its
 * onGone starts the matching action. The end of the first action frees the second tool; the end of
 * the second has the fox speak, after which onTreated is called.
 */
#include "courses/emotions/treat.hpp"

namespace brevik {
namespace {

constexpr Vec2 kSorePaw{575, 410};
constexpr Vec2 kToolPlaces[]{{930, 160}, {930, 360}};

}  // namespace

// The stage draws the tray at depth -99 and smaller depths lie in front, so the default tray depth
// of -10 would put the tools behind it.
emotions_item_repeat4::emotions_item_repeat4(EmotionsStage& of, int ind)
    : StoryItem(of, sprite(fmt::format("spr_em4_item_{}", ind + 1)), kSorePaw,
                {.trayDepth = -201, .heldDepth = -202, .backDepth = -201}),
      block(ind > 0) {}

// Null from the placing of the first tool until action_1 ends, so waiting() is false in between.
emotions_item_repeat4* emotions_control_game_repeat4::nextTool() {
  return first<emotions_item_repeat4>([](const auto& tool) { return !tool.block && !tool.busy; });
}

void emotions_control_game_repeat4::create() {
  depth = -99;
  // Starts at 1 because toolPlaced() reports it before raising it: treatment_action_<1>, then <2>.
  kill = 1;
  hurryFirstRun();
  setPicture(sprite("spr_bear_plasturi"));
  play("idle_1");
  snd_itemAppear();
  int ind = 0;
  for (const Vec2 place : kToolPlaces) {
    auto& tool = spawn<emotions_item_repeat4>(place, *this, ind++);
    tool.onPlaced = {this, &emotions_control_game_repeat4::toolPlaced};
    tool.onGone = {this, &emotions_control_game_repeat4::toolUsed};
  }
  for (auto& fox : all<EmotionsFox>()) fox.onTap = {this, &EmotionsStage::foxTapped};
  foxSpeak({storyLine(instruction())}, {this, &EmotionsStage::armHint});
  if (firstRun()) showHand();
}

void emotions_control_game_repeat4::hintDue() {
  if (st == 0) return EmotionsStage::hintDue();
  keepHintsUncut();
  showHand();
}

void emotions_control_game_repeat4::toolPlaced() {
  snd_dragSucc();
  reportStory(fmt::format("treatment_action_<{}>", kill++), choiceHands);
}

void emotions_control_game_repeat4::toolUsed() {
  snd(fmt::format("em4_minigame_{}", ++st));
  play(fmt::format("action_{}", st));
}

void emotions_control_game_repeat4::animationEnd(std::string_view ended) {
  if (ended == "action_1") {
    // Done before armHint(), since waiting() needs a tool that is not blocked.
    for (auto& tool : all<emotions_item_repeat4>()) tool.block = false;
    armHint();
    play("idle_2");
  } else if (ended == "action_2") {
    foxSpeak({storyLine("2_6")}, onTreated);
    play("action_3");
  } else if (ended == "action_3") {
    play("idle_4");
  }
}

void emotions_control_game_repeat4::draw(Canvas& canvas) {
  drawSelf(canvas);
  drawStoryTray(canvas, trayAlpha = approach(trayAlpha, 1, kStoryFade));
}

}  // namespace brevik
