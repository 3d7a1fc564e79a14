#include "courses/numbers/load_boat.hpp"

#include "courses/numbers/clean_digit.hpp"

namespace brevik {
namespace {

constexpr Vec2 kAnimalHome{175, 388};
constexpr float kAnimalSpeed = 20;
constexpr float kCatchRadius = 150;
constexpr float kSwell = 17.2f;

/// It outlives everything that asks for it.
obj_control_learn3& harbour() { return *first<obj_control_learn3>(); }

}  // namespace

void obj_num_animal::create() {
  setPicture(sprite("spr_animal"));
  alpha = 0;
  depth = -106;
}

void obj_num_animal::pressed() {
  if (busy) return;
  destroyAll<obj_dragHand>();
  stopMoving();
  obj_drag::pressed();
  snd(kPickUpSound);
  play("idle_touch");
}

void obj_num_animal::released() {
  obj_drag::released();
  harbour().armHint();
  if (busy) return;
  turnBack(*this, kAnimalSpeed);
}

void obj_num_animal::step() {
  fadeIn(*this, 0.1f);
  obj_drag::step();
  if (md) harbour().stopHint();
  const Vec2 boat = harbour().boat->pos;
  if (busy || distance(pos, boat + Vec2{0, 100}) >= kCatchRadius) return;
  snd_dragSucc();
  md = false;
  busy = true;
  glideTo(boat, kAnimalSpeed);
}

void obj_num_animal::endStep() {
  if (md) keepInView(*this);
}

void obj_num_animal::pathEnd() {
  if (!busy) return play("idle");
  destroy();
  harbour().animalAboard();
}

void Bobbing::step() {
  point = approach(point, bol ? kSwell : 0, 0.2f);
  if (point == 0 || point == kSwell) bol = point == 0;
  pos.y = start.y + point;
}

void obj_num_boat::create() {
  setPicture(sprite("spr_num_boat"));
  anim_set(*this, "idle", shared().cur_num);
  seat(0);
  alpha = 0;
  depth = -102;
  snd("numbers_surf", {.loop = true});
  snd("numbers_gulls", {.loop = true});
}

void obj_num_boat::seat(int passengers) {
  seated = passengers;
  for (int i = 0; i < std::max(1, taughtNumber()); ++i) {
    setSlotColor(fmt::format("seat_{}", i), kWhite, i < passengers ? 1 : 0);
  }
}

void obj_num_boat::step() {
  fadeIn(*this, 0.05f);
  Bobbing::step();
}

void obj_num_boat::callAnimal() { spawn<obj_num_animal>(kAnimalHome); }

void obj_num_boat::animationEnd(std::string_view ended) {
  if (ended == "action_trum") {
    play("idle");
  } else if (ended == "action") {
    play("off");
    harbour().castOff();
  } else if (ended == "off") {
    holdLastFrame();
    colNextLvl(Walk::Yes);
  }
}

void obj_num_learn_stage3_numbers::create() {
  setPicture(sprite("spr_num_fox"));
  depth = -104;
}

void obj_num_learn_stage3_numbers::swapTo(int count, Callback turned) {
  shownNext = count;
  onTurn = std::move(turned);
  change = true;
  value_scale = -0.15f;
}

void obj_num_learn_stage3_numbers::shrinkAway() {
  change = del = true;
  value_scale = -0.1f;
}

void obj_num_learn_stage3_numbers::step() {
  Bobbing::step();
  if (!change) return;
  scale = both(std::clamp(scale.x + value_scale, 0.f, 1.f));
  change = scale.x < 1;
  // Only once it faces the child again, or the number would be heard while the sail shows a speck.
  if (!change) return std::exchange(onTurn, {})();
  if (scale.x > kTolerance) return;
  if (del) return destroy();
  setPicture(sprite(fmt::format("spr_num_{}", shownNext)));
  value_scale += 0.15f;
}

void obj_control_learn3::create() {
  LearnStage::create();
  destroyAll<obj_fox_numbers_stage2, obj_main, obj_tapHand_path, VoiceQueue>();
  spawn<obj_num_animal>(kAnimalHome);
  sign = spawn<obj_num_learn_stage3_numbers>({720, 100});
  boat = spawn<obj_num_boat>({650, 185});
  spawn<obj_num_bg1>(roomCentre());
  spawn<obj_num_bg2>(roomCentre());
  snd_qlfplay({laterTaughtLine(5)});
  armHint();
}

void obj_control_learn3::animalAboard() {
  // A quick child would otherwise hear the counting over the instruction.
  destroyAll<VoiceQueue>();
  boat->seat(cnt + 1);
  if (cnt >= taughtNumber() - 1) {
    full = true;
    // The sail shows the whole load while the fox says it, and goes only when the boat does.
    boat->play("action");
    return countAloud(taughtNumber(), laterTaughtLine(6));
  }
  // The finger that brought the animal may still be down, and nothing hears it lift now.
  if (!hintTimer.running()) armHint();
  boat->nextAnimal.start(30_frames);
  if (cnt++ == 0) reportTaught("move_first_animal", std::exchange(help_cnt, 0));
  snd("numbers_aboard");
  boat->play("action_trum");
  countAloud(cnt, countWord(cnt));
}

void obj_control_learn3::countAloud(int count, std::string line) {
  // Said as the sign turns over, a number is never heard while the one before it still shows.
  sign->swapTo(count, Callback(this, [line = std::move(line)] { snd_qlfplay({line}); }));
}

void obj_control_learn3::castOff() {
  stopHint();
  sign->shrinkAway();
  snd("numbers_horn");
  if (taughtNumber() <= 1) reportTaught("move_first_animal", help_cnt);
  reportTaught("move_last_animal", help_cnt);
  snd_foxHappy();
}

void obj_control_learn3::hintDue() {
  if (full || any<obj_dragHand>()) return;
  ++help_cnt;
  showGhostDrag(spawn<obj_num_animal_helper>(kAnimalHome), boat->pos);
  armHint();
  snd_qlfplay({laterTaughtLine(5)});
}

}  // namespace brevik
