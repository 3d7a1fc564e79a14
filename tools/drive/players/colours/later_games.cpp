// The five games that check the later colours.
#include "courses/colours/apples.hpp"
#include "courses/colours/find_colour.hpp"
#include "courses/colours/flower.hpp"
#include "courses/colours/house.hpp"
#include "courses/colours/rockets.hpp"
#include "drive/scenario.hpp"

namespace brevik {
namespace {

void buildFlower(Player& player) {
  // The drag is the last part of the test, so a petal that cannot be touched counts as no match.
  any<obj_col_rpt5_petal>(
      [&](const auto& petal) { return petal.valid && !petal.hit && player.drag(petal, petal.target()); });
}

void loadRockets(Player& player) {
  // A child waits for a new rocket to stand on its pad, and puts the thing into its next window.
  any<obj_col_rpt6_item>([&](const auto& thing) {
    const auto* rocket = thing.rocket();
    // `drag` brings the origin to its goal, but here the centre has to meet the window. With the
    // centre 10 right of the origin and the window at x 400, the origin goes to 390.
    return !thing.hit && rocket && rocket->alpha >= 1 &&
           player.drag(thing, rocket->porthole(rocket->kil) - (thing.box().centre() - thing.pos));
  });
}

void buildHouse(Player& player) {
  // `freePlace` may give null, so it is tested before its position is read.
  any<obj_col_rpt7_part>(
      [&](const auto& part) { return !part.hit && part.freePlace() && player.drag(part, part.freePlace()->pos); });
}

void findThings(Player& player) {
  if (any<obj_rpt8_item>([&](const auto& thing) { return !thing.busy && player.tap(thing); })) player.wait(12_frames);
}

void feedAnimal(Player& player) {
  const auto* animal = first<obj_col_rpt9_char>();
  // Without an animal that is waiting nothing is queued, and the player asks again in the next
  // frame.
  if (!animal || !animal->waiting()) return;
  any<obj_col_rpt9_apple>(
      [&](const auto& apple) { return apple.valid && !apple.hit && player.drag(apple, animal->mouth()); });
}

const Moves flower{Room::rm_col_repeat5, buildFlower};
const Moves rockets{Room::rm_col_repeat6, loadRockets};
const Moves house{Room::rm_col_repeat7, buildHouse};
const Moves scenes{Room::rm_col_repeat8, findThings};
const Moves apples{Room::rm_col_repeat9, feedAnimal};

}  // namespace
}  // namespace brevik
