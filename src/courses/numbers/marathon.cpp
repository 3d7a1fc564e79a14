/*
 * Runs a race that is driven by the fox's count of right answers still needed. The mouse raises
 * its sign, picks the digit while the sign is moving and lays out the choices when that animation
 * ends; a tap comes back to answer(), which moves one of the runners and, if right, raises the
 * sign again. Obstacles, roadside items and walkers share one road speed and return from the right
 * as long as the race is on. The last right answer starts the finish, where the fox's animation
 * stops the road and then leads on to the next level.
 */
#include "courses/numbers/marathon.hpp"

namespace brevik {
namespace {

constexpr int kQuestions[] = {2, 4, 5, 3, 1, 6};  // asked from the end
constexpr int kAnswers = 4;
constexpr int kRoadsideItems = 6;
constexpr float kRunSpeed = 7;
constexpr float kStride = 40;
constexpr float kDropBack = 200;      ///< both runners, once the race is won
constexpr float kWolfRearmost = 452;  ///< the wolf drawn there is clear of the home button
constexpr int kTapeFrame = 65;
/// The passers-by walk the far lane's near edge, in front of the wolf and clear of the fox's ears.
constexpr float kVerge = 212;
constexpr auto kMusic = "track1";
constexpr auto kSteps = "run_step_noise";
constexpr auto kTask = "numbers/counting_minigame_6_2";

struct Road {
  float num_run_speed = 0;
};

float& roadSpeed() { return runState<Road>().num_run_speed; }

bool raceIsOn() {
  return any<obj_fox>([](const obj_fox& fox) { return fox.counttowin > 0; });
}

/// The runners stop behind the line, so the landscape does too, and whoever was walking by cheers.
void haltRoad() {
  roadSpeed() = 0;
  for (auto& layer : all<Scenery>()) layer.frameSpeed = 0;
  for (auto& walker : all<obj_num_rep6_animals>()) walker.play("action_1");
}

}  // namespace

// A jump returns to running here. "action_2", the finish, is left alone, so a subclass can handle
// its end.
void MarathonRunner::animationEnd(std::string_view ended) {
  if (ended == "action_1") play("idle");
}

void obj_fox::create() {
  setPicture(sprite("spr_fox"));
  depth = -110;
  snd(kSteps, {.loop = true});
}

// The landscape stops at the tape frame, while the rest of "action_2" plays on; the level changes
// only at its end.
void obj_fox::step() {
  if (!playing("action_2") || !atFrame(kTapeFrame)) return;
  mixer().stop(kSteps);
  snd("marathon_finish");
  haltRoad();
}

void obj_fox::animationEnd(std::string_view ended) {
  MarathonRunner::animationEnd(ended);
  if (ended != "action_2") return;
  holdLastFrame();
  colNextLvl();
}

void obj_wolf::create() {
  setPicture(sprite("spr_wolf"));
  depth = -106;
}

void obj_mouse::create() {
  setPicture(sprite("spr_mouse"));
  depth = -115;
  raiseSign();
  signChange.start(30_frames);
}

void obj_mouse::raiseSign() {
  play("action");
  hintTimer.start(seconds(shared().help_timer));
}

void obj_mouse::showDigit() {
  if (!raceIsOn()) return setSkin("default");
  // counttowin falls from 6 to 1, so the digits asked are 6, 1, 3, 5, 4, 2. The check above also
  // keeps the index from becoming -1 after the last answer.
  cifra = kQuestions[fox->counttowin - 1];
  setSkin(fmt::format("k{}", cifra));
}

// Relies on showDigit() having run during the animation: signChange has to fire before "action"
// ends, or the choices would be built around the previous digit.
void obj_mouse::animationEnd(std::string_view ended) {
  if (ended != "action") return;
  play("idle");
  hintTimer.start(520_frames);
  if (!raceIsOn()) return;
  auto digits = irandom_arr(1, 6, kAnswers);
  // One of the choices has to be the digit asked for. If the draw lacks it, it replaces the
  // second, and the shuffle then hides that fixed place.
  if (std::ranges::find(digits, cifra) == digits.end()) digits[1] = cifra;
  shuffle(digits);
  for (int i = 0; i < kAnswers; ++i) spawn<obj_numbers_rep6>({272 + 110 * i, 460}, digits[i]);
}

void obj_mouse::answer(int digit) {
  destroyAll<obj_tapHand>();
  if (digit != cifra) {
    snd_dragFail();
    // At most level with the fox, however fast the wrong taps come.
    if (const float lead = fox->pos.x - wolf->pos.x; lead > 0) wolf->gain(std::min(kStride, lead));
    return;
  }
  snd_dragSucc();
  --fox->counttowin;
  fox->gain(kStride);
  // The hints used are reported with this answer and reset to 0 by the exchange, so the next
  // answer counts only its own.
  ums_new_send_event("dig+marathon", fmt::format("tap_digit_item_<{}>", ++fox->cnt), std::exchange(help_cnt, 0));
  raiseSign();
  signChange.start(10_frames);
  snd_foxHappy();
  destroyAll<obj_numbers_rep6>();
  // After the last answer the sign still goes up, but showDigit() gives it the default skin and
  // animationEnd() lays out no choices.
  if (raceIsOn()) return;

  foxFinish.start(150_frames);
  snd_foxHappy();
  fox->gain(-kDropBack);
  // Falling back as far as the fox would take the wolf under the home button, where a child reaching for the
  // loser would leave the game.
  wolf->gain(-std::clamp(wolf->pos.x - kWolfRearmost, 0.0f, kDropBack));
}

void obj_mouse::hint() {
  ++help_cnt;
  snd_qlfplay({kTask});
  for (const auto& choice : all<obj_numbers_rep6>()) {
    if (choice.numb == cifra) spawn<obj_tapHand>(choice.pos - Vec2{0, 10}).depth = -300;
  }
  // The timer restarts itself, so the hint repeats until an answer or a newly raised sign sets it
  // afresh.
  hintTimer.start(seconds(shared().help_timer));
}

void obj_mouse::startFinish() {
  fox->play("action_2");
  destroyAll<obj_items>();
  wolfFinish.start(10_frames);
}

void obj_numbers_rep6::create() {
  setPicture(sprite(fmt::format("spr_num_{}", numb)));
  depth = -121;
}

void obj_numbers_rep6::pressed() {
  if (auto* mouse = first<obj_mouse>()) mouse->answer(numb);
}

void obj_tiger::create() {
  // Each lane's obstacle lies just behind its own runner: -109 against the fox's -110, and -102
  // against the wolf's -106.
  depth = pos.y > 200 ? -109 : -102;
  renew();
}

void obj_tiger::renew() {
  setPicture(sprite(choose({"spr_tiger", "spr_bambuk", "spr_kaluchka", "spr_kamen"})));
  snd_block = false;
}

void obj_tiger::step() {
  pos.x -= roadSpeed();
  // Once the race is won, obstacles are no longer brought back, which lets the lanes empty before
  // the finish.
  if (pos.x < -150 && raceIsOn()) {
    pos.x = roomSize().x + 100;
    renew();
  }
  const float behind = runner->pos.x - pos.x;
  // At a road speed of 7 an obstacle needs about ten steps to cross this window, so snd_block
  // limits the sounds to one each per pass. It is set last so that the growl is still heard in the
  // first of those steps.
  if (behind <= 280 || behind >= 350) return;
  if (!snd_block) snd("marathon_jump");
  if (runner->playing("idle")) runner->play("action_1");
  if (playing("idle")) {
    play("action");
    if (!snd_block) snd("marathon_growl");
  }
  snd_block = true;
}

void obj_tiger::animationEnd(std::string_view ended) {
  if (ended == "action") play("idle");
}

void obj_items::step() {
  pos.x -= roadSpeed();
  if (pos.x >= -100 || !raceIsOn()) return;
  setPicture(sprite(choose({"spr_kaktys", "spr_stolb"})));
  const bool far = coinFlip();
  pos = {roomSize().x + 100, roomCentre().y + float(far ? randomInt(-10, 10) - 190 : randomInt(-20, 20) - 50)};
  depth = far ? -101 : -108;
}

void obj_num_rep6_animals::create() {
  scale = both(0.5f);
  depth = -114;
  renew();
}

void obj_num_rep6_animals::renew() {
  setPicture(sprite(fmt::format("spr_animals_{}", randomInt(0, 4))));
  play(roadSpeed() > 0 ? "walk" : "action_1");
}

void obj_num_rep6_animals::step() {
  // Walkers go the same way as the runners, so they slip back at only half the road's speed.
  pos.x -= roadSpeed() / 2;
  if (pos.x >= -100 || !raceIsOn()) return;
  pos.x = roomSize().x + 200;
  renew();
}

void obj_control_numbers_repeat6::create() {
  obj_game_control::create();
  // Has to be set before the walker is spawned, since renew() reads it to choose between walking
  // and cheering.
  roadSpeed() = kRunSpeed;
  snd_qlfplay({"numbers/counting_minigame_6_1", kTask});
  const Vec2 centre = roomCentre();
  const float right = roomSize().x;
  spawn<obj_bg_rep6>(centre);
  spawn<obj_fg_rep6>(centre);
  auto& wolf = spawn<obj_wolf>(centre);
  // The runners are made before the obstacles and the mouse, which take references to them.
  auto& fox = spawn<obj_fox>(centre);
  spawn<obj_tiger>({right + 100, centre.y + 60}, fox);
  spawn<obj_tiger>({right + 400, centre.y - 120}, wolf);
  spawn<obj_mouse>({centre.x, 300}, fox, wolf);
  spawn<obj_num_rep6_animals>({right + 200, kVerge});
  if (shared().sound) playDirectly(kMusic, {.loop = true});
  nextItem.start(30_frames);
}

void obj_control_numbers_repeat6::addRoadsideItem() {
  if (++count > kRoadsideItems) return;
  // An item starts off screen without a picture. At 7 a step it passes -100 on its eighth step,
  // and obj_items::step() then gives it a look and a place on the right.
  spawn<obj_items>({-50, 1});
  nextItem.start(30_frames);
}

void obj_control_numbers_repeat6::roomEnd() {
  obj_game_control::roomEnd();
  mixer().stop(kMusic);
}

}  // namespace brevik
