/*
 * Chains the scenes from the burrow to the house, the pot game and back to the house for the
 * ending, with bg_em8 alive throughout. Each link is a callback from an animation, a spoken line
 * or timer, a fade, or the last chopped vegetable. Films are swapped between scenes, so an object
 * that draws one must be hidden, destroyed or given another picture when that film is put aside.
 */
#include "courses/emotions/soup.hpp"

namespace brevik {
namespace {

constexpr int kVegetables = 3;
constexpr int kSlices = 3;
constexpr Vec2 kOverThePot{-125, -190};  ///< from the room's centre
constexpr float kKitchenScale = 0.8f;
constexpr int kLastBurrowFrame = 37;
/// The pot's and the vegetables' films, read only for the soup.
std::vector<std::string> soupFilms() { return {"spr_mini_game8", "spr_action"}; }

}  // namespace

em8_item::em8_item(EmotionsStage& pot, int which)
    : StoryItem(pot, sprite("spr_action"), pot.pos, {.reach = 250}), ind(which) {
  scale = both(kKitchenScale);
  anim_set(*this, "idle", std::to_string(ind));
}

// onGone is called from here because landed() only plays a sound and never starts the fade after
// which StoryItem::step() would call it.
void em8_item::animationEnd(std::string_view ended) {
  if (ended != "action") return;
  destroy();
  onGone();
}

void control_mini_game_em8::create() {
  depth = -100;
  scale = both(kKitchenScale);
  hurryFirstRun();
  setPicture(sprite("spr_mini_game8"));
  for (int which = 1; which <= kVegetables; ++which) {
    showSlices(which, 0);
    auto& vegetable = spawn<em8_item>({850, 105 + kSlotPitch * float(which - 1)}, *this, which);
    vegetable.onPlaced = {this, [this, &vegetable] { chop(vegetable); }};
    vegetable.onGone = {this, [this, which] { chopped(which); }};
    snd_itemAppear();
  }
  narrate({instruction()}, {this, &EmotionsStage::instructed});
}

void control_mini_game_em8::showSlices(int which, float opacity) {
  for (int slice = 1; slice <= kSlices; ++slice) setSlotColor(fmt::format("obj_{}_{}", which, slice), kWhite, opacity);
}

// Runs as soon as the vegetable comes within reach, while it still glides to the pot. Until
// chopped() clears the flag, waiting() is false, so no other vegetable can be picked up and one
// held by another finger is let go.
void control_mini_game_em8::chop(em8_item& vegetable) {
  chopping = true;
  stopHint();
  vegetable.play("action");
  narrate({"2_3"});
  ++kill;
  reportStep("tap");
}

void control_mini_game_em8::chopped(int which) {
  chopping = false;
  showSlices(which, 1);
  // Vegetables are chopped one at a time, so kill is 3 here only when the third has become slices.
  kill == kVegetables ? onCooked() : armHint();
}

void bg_em8::create() {
  setPicture(sprite("spr_mov_1"));
  snd("em8_opening");
}

void bg_em8::step() {
  // Taken while the burrow's film is still loaded, because animationEnd() puts that film aside
  // before the fade shows the still.
  if (inBurrow && playing("action_2") && atFrame(kLastBurrowFrame)) spr_screen = screenshot();
}

void bg_em8::animationEnd(std::string_view ended) {
  if (!inBurrow) {
    if (ended != "idle_1") play("idle_1");
  } else if (ended == "action_1") {
    play("action_2");
  } else {
    // The house is read under the still of the burrow, once the burrow's pages have gone.
    inBurrow = false;
    putAsideSprites({"spr_mov_1"});
    bringBackSprites({"spr_mov_2"});
    setPicture(sprite("spr_mov_2"));
    spawn<SceneFade>({}, Callback{this, [this] { tell("1", beforeGame, seconds(5), &bg_em8::beginGame); }},
                     std::exchange(spr_screen, {}));
  }
}

// With voices off `next` goes unused: the timer calls the method it was built with, so both must
// name the same one.
void bg_em8::tell(std::string line, Timer& silence, Frames length, void (bg_em8::*next)()) {
  shared().music ? narrate({std::move(line)}, {this, next}) : silence.start(length);
}

void bg_em8::beginGame() {
  visible = false;
  spawn<obj_background_tiled_em>(roomCentre(), 3, -1);
  spawn<SceneFade>(
      {}, Callback{this, [this] {
                     spawn<control_mini_game_em8>(roomCentre() + kOverThePot, Callback{this, &bg_em8::serveSoup});
                   }});
  // Under the fade's still of the house, the house gives back its pages and the soup's are read.
  putAsideSprites({"spr_mov_2"});
  bringBackSprites(soupFilms());
}

void bg_em8::serveSoup() {
  snd("em8_end");
  spawn<SceneFade>({}, Callback{this, [this] { tell("2_4", beforeMask, seconds(3), &bg_em8::endStory); }});
  // The pot and the vegetables go before their films do, and the house's film returns before this
  // object is visible again.
  destroyAll<obj_background_tiled_em, em8_item, control_mini_game_em8>();
  putAsideSprites(soupFilms());
  bringBackSprites({"spr_mov_2"});
  visible = true;
  play("action_2");
}

void bg_em8::draw(Canvas& canvas) {
  ending.move_surf(canvas);
  drawSelf(canvas);
}

void control_emotions_repeat8::create() {
  obj_game_control::create();
  spawn<bg_em8>(roomCentre());
}

}  // namespace brevik
