// The course maps, and what comes between two levels.
#include "course/map.hpp"

#include <fmt/core.h>

#include "course/levels.hpp"
#include "course/profiles.hpp"
#include "course/progress.hpp"
#include "drive/scenario.hpp"

namespace brevik {
namespace {

// Drags the map along for a look, and then goes by a locked level, or by dragging, to the furthest open one.
const Moves map{Room::rm_menu_map, [](Player& player) {
                  // The notes are emptied with each room, so every visit to the map begins with
                  // eight plain drags.
                  const int drags = player.notes.integer("drags");
                  player.notes.set("drags", drags + 1);
                  const Vec2 low{view().centre().x, view().bottom - 8};
                  if (drags < 8) return player.drag(low + Vec2{300, 0}, low - Vec2{300, 0}, 30);
                  const obj_menu_map_lvlBtn* furthest = nullptr;
                  for (const auto& button : all<obj_menu_map_lvlBtn>()) {
                    // No break here: the last open button met is kept, so "furthest" rests on the
                    // order in which `all` gives them.
                    if (!button.lock) furthest = &button;
                  }
                  // The drag runs from `away` on one side of the middle to `away` on the other,
                  // twice the distance in all. A button 100 to the right makes a drag of 200 to
                  // the left; one 1000 away is cut to 350, so the finger travels 700. A button on
                  // the left turns the direction round.
                  const float away = std::clamp(furthest->pos.x - low.x, -350.f, 350.f);
                  if (!player.tap(*furthest)) player.drag(low + Vec2{away, 0}, low - Vec2{away, 0}, 30);
                  player.wait(12);
                }};

Screen mapOf(Course course) {
  return Screen{{.name = fmt::format("map-{}", int(course)), .enter = [course](Session& session) {
                   // Progress and course are set in between, so that they are in place before the
                   // map room is asked for.
                   session.room(Room::rm_for_tests);
                   profile().set(progressKey(course), 6);
                   shared().cur_learn = course;
                   session.room(Room::rm_menu_map);
                 }}};
}

Screen afterLevel(std::string name, Course course, int level, void (*arrange)(Shared&)) {
  // Captures by value, because the function is kept in the screen and called after `afterLevel`
  // has returned.
  return Screen{{.name = std::move(name), .enter = [=](Session& session) {
                   session.level(course, level);
                   session.step(20);
                   // Comes after the level has run 20 frames, so its start cannot overwrite these
                   // values, and before `colNextLvl`, so they are set when that is called.
                   arrange(shared());
                   colNextLvl(Walk::Yes);
                   world().changeRoom();
                 }}};
}

const Screen screens[] = {
    mapOf(Course::Colours),
    mapOf(Course::Shapes),
    mapOf(Course::Emotions),
    mapOf(Course::Numbers),
    afterLevel("between-high-five", Course::Colours, 4, [](Shared&) {}),
    afterLevel("between-walk", Course::Colours, 10, [](Shared& state) { state.cnt_sxema = 1; }),
    afterLevel("between-voyage", Course::Numbers, 2, [](Shared& state) { state.cnt_sxema = 1; }),
    afterLevel("between-hug", Course::Colours, 6, [](Shared& state) { state.col_preintro_mama = 1; }),
    afterLevel("between-eyes", Course::Colours, 4, [](Shared& state) { state.gymnastic = true; })};

}  // namespace
}  // namespace brevik
