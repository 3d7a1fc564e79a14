#include "courses/colours/learn_variants.hpp"

#include "drive/scenario.hpp"

namespace brevik {
namespace {

void rubCard(Player& player, const obj_learn_drawing& cover) {
  const int stroke = player.notes.integer("stroke");
  player.notes.set("stroke", stroke + 1);
  // Two cells apart, closer than the brush is wide, as a child's strokes overlap: wider strokes leave strips of sand.
  const float y = cover.card.top + obj_learn_drawing::kCell * float(1 + stroke * 2 % 19);
  player.drag({cover.card.left, y}, {cover.card.right, y});
}

void playVariant(Player& player) {
  using Stage = obj_bg_learn::Stage;
  if (const auto* balloon = first<obj_bg_learn>(); balloon && isOneOf(balloon->stage, Stage::Rope, Stage::Balloon)) {
    player.tap(*balloon);
  }
  if (const auto* cover = first<obj_learn_drawing>(); cover && !cover->finish) rubCard(player, *cover);
  if (const auto* piece = first<obj_learn_col_obj>([](const auto& it) { return it.point && !it.busy; })) {
    player.drag(*piece, *piece->point);
  }
}

Scenario variant(std::string name, int level, int number) {
  return {std::move(name), Course::Colours, level, [number](Setup& setup) {
            setup.config.set("colours_learn", "variants");
            setup.remote.set("Change_col_learn", number);
          }};
}

const Moves variants{Room::rm_col_learn, playVariant};
const Screen balloon{variant("learn-balloon", 15, 0)};
const Screen erase{variant("learn-erase", 18, 1)};
const Screen puzzle{variant("learn-puzzle", 23, 2)};

}  // namespace
}  // namespace brevik
