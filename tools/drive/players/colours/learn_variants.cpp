#include "courses/colours/learn_variants.hpp"

#include "drive/scenario.hpp"

namespace brevik {
namespace {

/// Where a child scratches next, from the card's centre: the middle first, then the corners one by one.
constexpr std::array<Vec2, 5> kPatches{{{0, -20}, {-105, -115}, {105, 110}, {105, -115}, {-105, 110}}};
constexpr Vec2 kPatchSize{220, 150};
constexpr float kPassSpacing = 30;  ///< less than the brush is wide, so a patch comes clean
constexpr float kRubbingSpeed = 18;

void rubCard(Player& player, const obj_learn_drawing& cover) {
  const int stroke = player.notes.integer("stroke");
  player.notes.set("stroke", stroke + 1);
  // One scribble over a patch: slanting back and forth, as a finger scratches, rather than one straight line.
  const Vec2 centre = cover.card.centre() + kPatches.at(size_t(stroke) % kPatches.size());
  const Vec2 corner = centre - kPatchSize / 2;
  std::vector<Vec2> scribble;
  for (int pass = 0; float(pass) * kPassSpacing <= kPatchSize.y; ++pass) {
    const float wobble = float((stroke * 7 + pass * 5) % 11) * 2;
    scribble.push_back(corner + Vec2{pass % 2 ? kPatchSize.x - wobble : wobble, float(pass) * kPassSpacing});
  }
  player.trace(scribble, kRubbingSpeed);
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
