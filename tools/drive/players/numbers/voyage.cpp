/*
 * Plays the learning room of the numbers course and its first four games. Each function checks
 * that its objects are at rest, then works out the next gesture from their state. What has been
 * done already is read from the room's objects and not from the player's notes, so a gesture that
 * failed is simply tried again.
 */
#include "courses/numbers/clean_digit.hpp"
#include "courses/numbers/count_items.hpp"
#include "courses/numbers/crabs.hpp"
#include "courses/numbers/load_boat.hpp"
#include "courses/numbers/pearls.hpp"
#include "courses/numbers/starfish.hpp"
#include "drive/player.hpp"

namespace brevik {
namespace {

void learnNumber(Player& player) {
  if (const auto* number = first<obj_num>(); number && !number->busy) player.tap(*number);
  if (const auto* animal = first<obj_num_animal>(); animal && !animal->busy && !animal->moving()) {
    player.drag(*animal, {620, 280});
  }
  const auto* tool = first<obj_lastik>([](const auto& each) { return each.init && !each.busy && !each.moving(); });
  const auto grip = tool ? touchPoint(*tool) : std::nullopt;
  if (!grip) return;
  const auto& path = first<obj_main>()->path;
  std::vector<Vec2> route{*grip};
  // Starts at the grip and joins the path at `tool->point`, leaving out what lies before it: with
  // point 3 of a path of 10, seven points follow the grip.
  route.insert(route.end(), path.begin() + tool->point, path.end());
  player.trace(route, 9);
}

void countItems(Player& player) {
  const auto* scene = first<obj_bg_num_rep1>();
  if (scene && !scene->busy && !any<obj_num_rep1_curtain>()) player.tap(*scene);
}

void seatCrab(Player& player) {
  const auto* crab = first<obj_krabs>([](const auto& each) { return !each.busy && !each.moving(); });
  const auto* stone = first<obj_kamni>([](const auto& each) { return each.freePlace().has_value(); });
  // The crab's origin goes 90 units below the free place.
  if (crab && stone) player.drag(*crab, *stone->freePlace() + Vec2{0, 90});
}

void findPair(Player& player) {
  if (any<obj_zvezda_rep3>([](const auto& card) { return !card.playing("idle_close"); })) return;
  if (first<obj_control_numbers_repeat3>()->turnAllDown.running()) return;
  const auto* chosen = first<obj_zvezda_rep3>();
  for (const auto& card : all<obj_zvezda_rep3>()) {
    // `chosen` matches itself too, so one turn queues taps on all cards of its number.
    if (card.num == chosen->num) player.tap(card);
  }
}

void threadPearl(Player& player) {
  const auto* round = first<obj_control_numbers_repeat4>();
  // The index of the first place still false: with true, true, false it is 2. If `rnd` is 2 the
  // round is full and nothing is dragged.
  const int place = int(std::ranges::find(round->kosti, false) - round->kosti.begin());
  if (place >= round->rnd) return;
  for (const auto& pearl : all<obj_jems>()) {
    if (pearl.tint == round->curcolor && !pearl.busy && player.drag(pearl, round->string->place(place))) return;
  }
}

const Moves learn{Room::rm_numbers_learn, learnNumber};
const Moves items{Room::rm_numbers_repeat1, countItems};
const Moves crabs{Room::rm_numbers_repeat2, seatCrab};
const Moves starfish{Room::rm_numbers_repeat3, findPair};
const Moves pearls{Room::rm_numbers_repeat4, threadPearl};

}  // namespace
}  // namespace brevik
