// The three stories that open the colours course.
#include "courses/colours/backpack.hpp"
#include "courses/colours/home_tree.hpp"
#include "courses/colours/meal.hpp"
#include "drive/player.hpp"

namespace brevik {
namespace {

void leafThrough(Player& player) {
  if (const auto* album = first<obj_way1_mv3>(); album && album->rdy) player.tap(*album);
}

void handOver(Player& player, Vec2 to) {
  // The pause is queued only behind a drag that was. If nothing can be handed over, the queue
  // stays empty and the room is looked at again next frame. The rooms differ only in `to`.
  if (any<HandedThing>([&](const auto& thing) { return !thing.hit && player.drag(thing, to); })) player.wait(15_frames);
}

const Moves homeTree{Room::rm_way1, leafThrough};
const Moves backpack{Room::rm_way2, [](Player& player) { handOver(player, {547, 240}); }};
const Moves meal{Room::rm_way3, [](Player& player) { handOver(player, {504, 300}); }};

}  // namespace
}  // namespace brevik
