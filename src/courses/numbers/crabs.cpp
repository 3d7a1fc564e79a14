/*
 * Seats six crabs on three stones that hold one, two and three. A held crab looks in each step for
 * a stone with room beneath it, leaves the finger by itself and glides to its place, and the
 * controller then spawns the next crab. Letting go elsewhere sends it home. The game ends at the
 * release after the sixth crab is placed.
 */
#include "courses/numbers/crabs.hpp"

namespace brevik {
namespace {

// Must equal the places on all the stones, 1 + 2 + 3.
constexpr int kCrabs = 6;
constexpr Vec2 kCrabHome{512, 445};
constexpr float kCrabSpeed = 20;

constexpr struct {
  Vec2 at;
  Vec2 places[3];
} kStones[] = {{{115, 315}, {{145, 233}}},
               {{440, 290}, {{320, 241}, {511, 270}}},
               {{790, 260}, {{593, 132}, {741, 180}, {910, 220}}}};

obj_control_numbers_repeat2& beach() { return *first<obj_control_numbers_repeat2>(); }

}  // namespace

void obj_kamni::create() {
  setPicture(sprite(fmt::format("spr_kamen{}", ind)));
  mask = Mask::Precise;
  depth = -101;
}

std::optional<Vec2> obj_kamni::freePlace() const {
  // Also keeps the index off the unused entries of places, which are zero.
  if (taken >= ind) return {};
  return kStones[ind - 1].places[taken];
}

void obj_krabs::create() {
  setPicture(sprite("spr_krabs"));
  play("action_1");
  depth = -102;
}

void obj_krabs::animationEnd(std::string_view ended) {
  // A new crab can't be picked up until its entrance has played.
  if (ended == "action_1") busy = false;
  if (isOneOf(ended, "action_1", "idle_4")) play("idle_1");
  if (isOneOf(ended, "idle_1", "idle_2")) play(choose({"idle_1", "idle_2"}));
}

void obj_krabs::pressed() {
  if (busy || moving()) return;
  obj_drag::pressed();
  snd(kPickUpSound);
  depth = -103;
  play("idle_3");
}

void obj_krabs::step() {
  if (!md || busy) return;
  obj_drag::step();
  beach().armHint();
  destroyAll<obj_dragHand>();
  auto* stone = first<obj_kamni>([this](const auto& group) { return group.freePlace() && group.covers(reach()); });
  if (!stone) return;
  // busy stays set from here on, so a seated crab can't be dragged again.
  busy = placed = true;
  glideTo(*stone->freePlace(), kCrabSpeed);
  // Counted only after the glide is planned, because freePlace depends on it.
  ++stone->taken;
  beach().crabPlaced(*stone);
}

void obj_krabs::released() {
  if (std::exchange(md, false) && !busy) {
    for (auto& other : all<obj_krabs>()) {
      if (other.placed && other.covers(reach())) other.play("idle_4");
    }
    turnBack(*this, kCrabSpeed);
  }
  beach().crabDropped();
}

void obj_krabs::pathEnd() {
  depth = -102;
  // The sixth crab may still be gliding when the game finishes; crabDropped passes over it, and it
  // turns happy here on landing.
  play(beach().finish ? "happy" : "idle_1");
}

void obj_control_numbers_repeat2::create() {
  obj_game_control::create();
  spawn<obj_bg_num_rep2>(roomCentre());
  // The farthest first, so that the nearer rocks stand in front.
  for (const int group : {3, 2, 1}) spawn<obj_kamni>(kStones[group - 1].at, group);
  spawn<obj_krabs>(kCrabHome);
  snd_qlfplay({minigameLine(2, 1)});
  armHint();
  snd("numbers_surf", {.loop = true});
}

void obj_control_numbers_repeat2::crabPlaced(const obj_kamni& stone) {
  snd_dragSucc();
  reportMove("dig+crab", fmt::format("fill_stone_{}", stone.ind));
  if (++krabcount < kCrabs) spawn<obj_krabs>(kCrabHome);
}

void obj_control_numbers_repeat2::crabDropped() {
  // The exchange lets the ending start only once, however many releases follow.
  if (krabcount < kCrabs || std::exchange(finish, true)) return;
  levelEnd.start(90_frames);
  // Every seat is taken: the crabs hop and click their claws under the praise.
  for (auto& crab : all<obj_krabs>()) {
    if (!crab.moving()) crab.play("happy");
  }
  snd_qlfplay({kNumbersPraise});
  snd_foxHappy();
}

void obj_control_numbers_repeat2::hintDue() {
  std::optional<Vec2> target;
  for (auto& stone : all<obj_kamni>()) {
    if (stone.freePlace()) target = stone.freePlace();
  }
  // With every stone full there is nothing to show, and the hint isn't armed again.
  if (!target) return;
  ++help_cnt;
  if (any<obj_dragHand>()) return;
  showGhostDrag(spawn<obj_num_krab_helper>({pos.x, 400}), *target);
  armHint();
}

}  // namespace brevik
