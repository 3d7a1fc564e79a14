/*
 * Pairs the rooms of the shapes course with the functions that fill them. All rows but the intro
 * place a single controller at the room's centre, through the function pointer that populateRoom
 * finds by id.
 */
#include "app/room_table.hpp"
#include "courses/shapes/big_and_small.hpp"
#include "courses/shapes/boards.hpp"
#include "courses/shapes/build_rocket.hpp"
#include "courses/shapes/count_sides.hpp"
#include "courses/shapes/fill_car.hpp"
#include "courses/shapes/fill_frame.hpp"
#include "courses/shapes/find_shapes.hpp"
#include "courses/shapes/load_rockets.hpp"
#include "courses/shapes/match_pairs.hpp"
#include "courses/shapes/movies.hpp"
#include "courses/shapes/tap_objects.hpp"
#include "courses/shapes/trace.hpp"

namespace brevik {
namespace {

// A row holds one function, so the intro's two objects need this wrapper. obj_anim is spawned
// before obj_anim_bg, both at the centre.
void placeIntro() {
  place<obj_anim>();
  place<obj_anim_bg>();
}

}  // namespace

RoomTable shapesRooms() {
  // The numbers of the controllers run one ahead of the rooms here: rm_shapes_learn gets cons1,
  // rm_shapes_cons1 gets cons2 and rm_shapes_cons2 gets cons3.
  return {{Room::rm_shapes_intro, placeIntro},
          {Room::rm_shapes_learn, place<obj_control_shapes_cons1>},
          {Room::rm_shapes_cons1, place<obj_control_shapes_cons2>},
          {Room::rm_shapes_cons2, place<obj_control_shapes_cons3>},
          {Room::rm_shapes_repeat1, place<obj_control_shapes_repeat1>},
          {Room::rm_shapes_repeat2, place<obj_control_shapes_repeat2>},
          {Room::rm_shapes_repeat3, place<obj_control_repeat3>},
          {Room::rm_shapes_repeat4, place<obj_control_shapes_repeat4>},
          {Room::rm_shapes_repeat5, place<obj_control_shapes_repeat5>},
          {Room::rm_shapes_repeat6, place<obj_control_shapes_repeat6>},
          {Room::rm_shapes_repeat7, place<obj_control_shapes_repeat7>},
          {Room::rm_shapes_repeat8, place<obj_control_repeat8>},
          {Room::rm_shapes_repeat9, place<obj_control_shapes_repeat9>},
          {Room::rm_shapes_outro, place<obj_anim_outro>}};
}

}  // namespace brevik
