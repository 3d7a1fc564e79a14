/*
 * Leads the child from one level to the next. Ending a level records it, then either opens a break
 * or transition room or starts the next index directly; an index past the end of the list finishes
 * the course and picks another. The current course and level live in the shared state and the
 * lasting progress in the profile, so the course must be set before a level is started.
 */
#include "course/progress.hpp"

#include "audio/voices.hpp"
#include "core/room_change.hpp"
#include "course/levels.hpp"
#include "course/profiles.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"
#include "engine/world/world.hpp"
#include "services/adverts.hpp"
#include "services/hub.hpp"

namespace brevik {
namespace {

bool advertMayCome(Room from, Room to) {
  using enum Room;
  if (isOneOf(to, rm_col_intro, rm_shapes_intro, rm_numbers_intro, rm_way1, rm_way2, rm_way3, rm_col_cons1,
              rm_col_cons2, rm_shapes_cons1, rm_shapes_cons2, rm_menu, rm_parental)) {
    return false;
  }
  if (isOneOf(from, rm_menu, rm_col_intro, rm_shapes_intro, rm_emotions_intro, rm_numbers_intro)) return false;
  const Shared& state = shared();
  // Colours indexes 0 to 11 and Shapes indexes 0 to 9 count as early and get no advert while
  // nointer_col_shp is 0.
  const bool early = (state.cur_learn == Course::Colours && state.cur_game < 12) ||
                     (state.cur_learn == Course::Shapes && state.cur_game < 10);
  return state.nointer_col_shp != 0 || !early;
}

}  // namespace

void colStartLvl(int index) {
  Shared& state = shared();
  const auto& ids = levelList(state.cur_learn);
  if (ids.empty()) return;
  if (index >= int(ids.size())) return auto_continue();
  // A negative index starts the first level.
  const LevelRoom level = colGetLvlRoom(ids[std::max(0, index)]).value();
  state.current_color = level.parameter;
  colSetProgress(level.index);
  room_goto_f(level.room);
  if (advertMayCome(currentRoom(), level.room)) requestInterstitial();
}

void colNextLvl(Walk walk) {
  // Two handlers of one frame may both end the level; the second must not skip the next one.
  if (world().leaving()) return;
  for (auto& line : all<obj_fsnd>()) line.cut();
  destroyAll<VoiceQueue>();
  Shared& state = shared();
  colSetProgress(state.cur_game);

  // Reading the flag also clears it, so one due break is taken once.
  const bool eyeBreak = std::exchange(state.gymnastic, false);
  if (auto* hub = first<AppHub>(); hub && eyeBreak) hub->restartEyeInterval();
  if (eyeBreak || walk == Walk::Yes) {
    state.spr_screen = screenshot();
    // Without a screenshot the next level starts at once.
    if (state.spr_screen) return room_goto_f(eyeBreak ? Room::rm_gymnastic : Room::rm_trans);
  }
  colStartLvl(state.cur_game + 1);
}

void colSetProgress(int index) {
  const Course course = shared().cur_learn;
  shared().cur_game = index;
  if (course == Course::None) return;
  // Replaying level 3 after reaching 7 stores 3 as the last level but keeps progress at 7.
  profile().set(lastLevelKey(course), index).set(progressKey(course), std::max(index, getLevelProgress_v(course)));
  saveProfile();
}

void auto_continue() {
  const Course finished = shared().cur_learn;
  if (finished == Course::None || world().leaving()) return;
  // The count is one more than the highest index, which is how a finished course differs from one
  // whose last level was merely started.
  profile().set(progressKey(finished), getLevelCount(finished)).set(lastLevelKey(finished), 0);
  saveProfile();

  std::vector<Course> others;
  std::vector<Course> unfinished;
  for (const Course course : kCourses) {
    if (course == finished || (course == Course::Numbers && !services().packs->ready(kNumbersPack))) continue;
    others.push_back(course);
    if (getLevelProgress_v(course) < getLevelCount(course)) unfinished.push_back(course);
  }
  shared().auto_perehod = true;
  shared().cur_learn = choose(unfinished.empty() ? others : unfinished);
  // An unfinished course resumes at its highest started level; if all candidates are finished, the
  // chosen one restarts at 0.
  colStartLvl(unfinished.empty() ? 0 : getLevelProgress_v(shared().cur_learn));
}

int getLevelProgress_v(Course course) { return course == Course::None ? -1 : profile().integer(progressKey(course)); }

int levelsDone() {
  int done = 0;
  // A highest started index of 5 has levels 0 to 4 before it, so it adds 5.
  for (const Course course : kCourses) done += getLevelProgress_v(course);
  return done;
}

}  // namespace brevik
