// The pictures of the shapes course's rooms.
#include <fmt/core.h>

#include "core/manifest.hpp"
#include "core/shared.hpp"

namespace brevik {
namespace {

/// The same entries for each of the first `count` shapes; "{}" in a name or a file stands for the shape.
Manifest perShape(size_t count, const Manifest& pattern) {
  // The order matters, since callers take the first `count`: 3 means circle, square and triangle,
  // and 5 adds rectangle and rhombus. `count` must not exceed the seven names, or the span would
  // run past the array.
  constexpr const char* kNames[] = {"circle", "square", "triangle", "rectangle", "rhombus", "oval", "comb"};
  Manifest entries;
  for (const char* shape : std::span(kNames, count)) {
    for (const ManifestEntry& entry : pattern) {
      // fmt ignores an argument that the pattern does not use, so an entry without "{}", such as
      // "spr_point", comes out the same for every shape.
      entries.push_back({fmt::format(fmt::runtime(entry.name), shape), fmt::format(fmt::runtime(entry.file), shape)});
    }
  }
  return entries;
}

/// White shapes for tinting, each with its shading.
Manifest plainShapes(size_t count, const std::string& stem = "repeat1/repeat1") {
  // `stem` is a folder and the start of a file name together: "repeat6/rep6" gives
  // "repeat6/rep6_circle.png" and "repeat6/rep6shadow_circle.png".
  return perShape(count, {{"spr_shape_2_{}", stem + "_{}.png"}, {"spr_shape_shadow2_{}", stem + "shadow_{}.png"}});
}

// The shape is the start of the file name and not a folder, so no slash follows it: a circle's
// first object is "cons2/circle_1.png".
Manifest objectsOf(const std::string& shape) {
  return from("cons2/" + shape, {{"spr_shape_0", "_1.png"}, {"spr_shape_1", "_2.png"}, {"spr_shape_2", "_3.png"}});
}

// Gives a single entry the type `Manifest`, so that it can be joined to others with `+`.
Manifest one(std::string name, std::string file) { return {{std::move(name), std::move(file)}}; }

// Game 8 gives "sh_repeat8" with "tile/bg_repeat8.png".
Manifest gameTile(int game) { return one(fmt::format("sh_repeat{}", game), fmt::format("tile/bg_repeat{}.png", game)); }

/// A game that shows a place rather than the pattern of its number, which stays the emotions course's.
Manifest gamePlace(int game, std::string_view place) {
  // The entry's name is the one `gameTile` would give, and only the file differs: game 1 with
  // "road" is "sh_repeat1" with "tile/bg_repeat1_road.png".
  return one(fmt::format("sh_repeat{}", game), fmt::format("tile/bg_repeat{}_{}.png", game, place));
}

/// What lies in the course's own folder.
Manifest ownPictures(Room room) {
  // The shape is read while the manifest is built, so `current_shapes` must already be that of the
  // coming level; `room_goto_f` sets it before it asks for the manifest.
  const std::string& shape = shared().current_shapes;
  // The number is the stage in the course, one ahead of the room's own: `rm_shapes_learn` takes 1,
  // `rm_shapes_cons1` takes 2 and `rm_shapes_cons2` takes 3.
  const auto shapeTile = [&shape](int stage) {
    return one(fmt::format("tile_cons{}", stage), fmt::format("tile/bg_cons{}_{}.png", stage, shape));
  };
  switch (room) {
    case Room::rm_shapes_intro:
      return {{"spr_intro", "intro/mov_5_1.json"}, {"spr_intro_bg", "intro/mov_5_2.json"}};
    case Room::rm_shapes_learn:
      return one("spr_shapes_figure", "cons1/shapes_up_" + shape + ".json") + shapeTile(1);
    case Room::rm_shapes_cons1:
      return one("spr_pulse", "cons2/skeleton.json") + objectsOf(shape) + shapeTile(2);
    case Room::rm_shapes_cons2:
      return objectsOf(shape) + one("spr_shape_target", "cons3/cons3_" + shape + ".json") + shapeTile(3);
    case Room::rm_shapes_repeat1:
      return plainShapes(3) + gamePlace(1, "road") + one("spr_shape_car", "repeat1/car_shapes.json");
    case Room::rm_shapes_repeat2:
      // All seven shapes are on hand here, so the names carry the shape, as in
      // "spr_shape_0_circle". The two cons rooms load the same files for one shape under the
      // shorter names of `objectsOf`.
      return from("repeat2/", {{"spr_cometa", "magic_effect_ray.json"}, {"spr_blink", "magic_effect_shapes.json"}}) +
             perShape(7, {{"spr_shape_0_{}", "cons2/{}_1.png"},
                          {"spr_shape_1_{}", "cons2/{}_2.png"},
                          {"spr_shape_2_{}", "cons2/{}_3.png"}}) +
             gamePlace(2, "shelf");
    case Room::rm_shapes_repeat3:
      return plainShapes(3) + gamePlace(3, "meadow");
    case Room::rm_shapes_repeat4:
      return plainShapes(5) + one("spr_repeat4_boom", "repeat4/blast_shapes.json") + gamePlace(4, "shelves");
    case Room::rm_shapes_repeat5:
      return one("spr_bulk", "repeat5/skeleton.json") + plainShapes(5) + gamePlace(5, "shelf");
    case Room::rm_shapes_repeat6:
      return plainShapes(5, "repeat6/rep6") +
             from("repeat6/", {{"spr_podklad", "big_spr_table.png"},
                               {"spr_rocket", "repeat6.json"},
                               {"spr_rect", "rep6_rectangle_1.png"},
                               {"spr_rect_sh", "rep6shadow_rectangle_1.png"},
                               {"spr_contour", "big_spr_contour_missile.png"}}) +
             gamePlace(6, "launch");
    case Room::rm_shapes_repeat7:
      return plainShapes(7, "repeat7/repeat7") + one("spr_rocket7", "repeat7/repeat7.json") + gamePlace(7, "launch");
    case Room::rm_shapes_repeat8:
      // The folder is added to the pattern before `perShape` fills it in, so it is written once
      // for all seven shapes.
      return perShape(7, from("repeat8/", {{"spr_shape_{}0", "big_{}-trace_0.png"},
                                           {"spr_shape_{}1", "big_{}-trace_1.png"},
                                           {"spr_shape_{}2", "big_{}-trace_2.png"},
                                           {"spr_point", "big_start-trace_0.png"}})) +
             one("spr_trace_floor", "repeat8/big_floor-trace.png") + gameTile(8);
    case Room::rm_shapes_repeat9:
      return perShape(7, from("repeat9/", {{"spr_shape_{}0", "rep9_{}1.png"},
                                           {"spr_shape_{}1", "rep9_{}2.png"},
                                           {"spr_shape_{}2", "rep9_{}3.png"},
                                           {"spr_rep9BG_{}", "bg_{}.png"}})) +
             gameTile(1);
    case Room::rm_shapes_outro:
      return one("spr_outro", "outro/mov_6.json");
    default:
      return {};
  }
}

}  // namespace

// Only the intro and the outro go without `foxShadow`. A room that `ownPictures` does not know
// still gets it, and nothing else.
Manifest shapesManifest(Room room) {
  Manifest entries = isOneOf(room, Room::rm_shapes_intro, Room::rm_shapes_outro) ? Manifest() : foxShadow();
  // These animals belong to "col_cons1/", so they are added here, outside the "shapes_game/"
  // prefix that the course's own pictures receive below.
  if (room == Room::rm_shapes_repeat3) {
    entries +=
        from("col_cons1/", {{"spr_pig", "pig.json"}, {"spr_chicken", "chicken.json"}, {"spr_bear", "bear.json"}});
  }
  return entries + from("shapes_game/", ownPictures(room));
}

}  // namespace brevik
