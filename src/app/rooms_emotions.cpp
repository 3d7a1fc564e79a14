/*
 * Pairs the rooms of the emotions course with the controller that each one places at its centre.
 * populateRoom looks a room up here by id and calls the function it finds.
 */
#include "app/room_table.hpp"
#include "courses/emotions/choose.hpp"
#include "courses/emotions/films.hpp"
#include "courses/emotions/memory.hpp"
#include "courses/emotions/mend.hpp"
#include "courses/emotions/shadows.hpp"
#include "courses/emotions/soup.hpp"
#include "courses/emotions/tap_stories.hpp"

namespace brevik {

RoomTable emotionsRooms() {
  using enum Room;
  // rm_emotions_repeat1 and rm_emotions_repeat7 share emotions_control_repeat1, so a change to
  // that controller shows in both rooms.
  return {
      {rm_emotions_intro, place<obj_intro_em>},
      {rm_emotions_repeat1, place<emotions_control_repeat1>},
      {rm_emotions_repeat2, place<control_emotions_repeat2>},
      {rm_emotions_repeat3, place<emotions_control_repeat3>},
      {rm_emotions_repeat4, place<emotions_control_repeat4>},
      {rm_emotions_repeat5, place<emotions_control_repeat5>},
      {rm_emotions_repeat6, place<emotions_control_6>},
      {rm_emotions_repeat7, place<emotions_control_repeat1>},
      {rm_emotions_repeat8, place<control_emotions_repeat8>},
      {rm_emotions_repeat9, place<emotions_control_repeat9>},
      {rm_emotions_repeat10, place<emotions_control_repeat10>},
      {rm_emotions_outro, place<obj_em_autro>},
  };
}

}  // namespace brevik
