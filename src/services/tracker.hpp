// The lasting tracker: where the child goes and for how long, and the parental countdown.
#pragma once

#include "core/shared.hpp"

namespace brevik {

class Analytic : public Object {
 public:
  Analytic() { lasting = true; }

  void create() override;
  void step() override;
  void roomStart() override;
  void roomEnd() override;

  std::optional<Room> room_pre;  ///< the room last left
  bool runCount_flag = false;    ///< the first run's language event has been sent

 private:
  void tick();
  void reportFirstReturn();
  void reportRoomStart(int entries);
  void reportMapStart(int entries);

  Record parent_enter_first;                ///< "first_enter": the first return to a map is past
  Record runCount_firstgame;                ///< "first_game": the course of the first map ever entered, or -1
  int timer = 0;                            ///< seconds in this room
  int cnt = 0;                              ///< seconds counted since a play-time record was saved
  std::map<std::string, int> runcount_map;  ///< entries in this run
  /// Taken at the room's start: by its end the shared state already tells of the next level.
  std::string category;
  std::string category_pre;
  Timer second{this, &Analytic::tick};
};

/// The bucket, 0 to 10, of the seconds spent in a room.
int get_time(int seconds);
/// "clrs", "shape", "em" or "dig".
std::string coursePrefix(Course course);
/// The analytics event of a level room, for the current colour, shape or number; empty for any other room.
std::string roomCategory(Room room);

std::optional<Room> previousRoom();
void reportLanguageTap(std::string_view code);

}  // namespace brevik
