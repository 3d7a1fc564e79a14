#include "course/transition.hpp"

#include <algorithm>

#include "core/sprites.hpp"
#include "course/greeting.hpp"
#include "course/kit.hpp"
#include "course/levels.hpp"
#include "course/map_layout.hpp"
#include "course/map_scenery.hpp"
#include "engine/gfx/graphics.hpp"
#include "services/tracker.hpp"

namespace brevik {
namespace {

constexpr Rect kSlice = Rect::at({150, 100}, {728, 432});
constexpr Rect kFoxWindow{153, 40, 874, 472};
constexpr Vec2 kRoadBelowStop{0, 48};
/// The slice is drawn centred in the room, so a point of it shows moved by this.
constexpr Vec2 kSliceToRoom = Vec2{512, 256} - kSlice.centre();

// The walker's own place ends on the next level, where its picture would hide the level's. So it is drawn left of
// its place, clear of that level's picture and at least as far as the map draws its fox beside a level, on the road.
constexpr float kBesideLevel = 120;
constexpr float kClear = 6;  ///< between the walker and the next level's picture
/// It sets off beside the level it leaves, so that the child sees where it comes from, but walks at least this far.
constexpr float kShortestWalk = 70;
/// The numbers map's islands are small beside the ship: on the card they are drawn larger, so that their numbers and
/// animals read at a glance.
constexpr float kNumbersIslands = 1.3f;
/// The fox's feet stand about 20 above its origin, and its place 4 below the road's middle: without lowering it by
/// this it would tread the road's upper edge, and seem to float over a steep stretch.
constexpr float kFeetOnRoad = 16;

constexpr const char* kWindowFrame = "map_colors/spr_move-repeat.png";

enum class Between { Hug, HighFive, Walk };

/// `left` is the level that the transition follows.
Between between(std::optional<Room> left) {
  const Shared& state = shared();
  const bool hug = [&] {
    if (state.col_preintro_mama != 1) return false;
    if (state.cur_learn == Course::Colours) {
      return isOneOf(state.current_color, 0, 1, 2) && isOneOf(left, Room::rm_col_cons2, Room::rm_col_intro);
    }
    if (state.cur_learn == Course::Shapes) return isOneOf(state.current_shapes, "circle", "square", "triangle");
    return state.cur_learn == Course::Emotions && isOneOf(state.cur_game, 1, 2, 3);
  }();
  if (hug) return Between::Hug;
  // After a list's last level there is no stop to walk to.
  const bool hasNext = state.cur_game >= 0 && state.cur_game + 1 < int(levelList(state.cur_learn).size());
  return state.arr_sxema[size_t(state.cnt_sxema) % state.arr_sxema.size()] || !hasNext ? Between::HighFive
                                                                                       : Between::Walk;
}

}  // namespace

Manifest transitionPictures() {
  switch (between(currentRoom())) {
    case Between::HighFive:
      return {{std::string(kHighFiveFox), std::string(kHighFiveFile)}};
    case Between::Walk:
      return {{"trans_frame", kWindowFrame}, {std::string(kLand), landFile(kGround)}};
    case Between::Hug:
      break;
  }
  return {};
}

void obj_col_map_trans::create() {
  Shared& state = shared();
  state.cnt_sxema %= int(state.arr_sxema.size());
  const Between shown = between(previousRoom());
  if (shown != Between::Hug) ++state.cnt_sxema;
  if (shown == Between::Hug) {
    spawn<obj_learn_precontrol>(roomCentre());
    destroy();
  } else if (shown == Between::HighFive) {
    spawn<obj_fox_hi>(roomCentre());
    destroy();
  } else {
    setTouchable(false);
    buildSlice();
  }
}

void obj_col_map_trans::buildSlice() {
  const Shared& state = shared();
  const MapStyle style = mapStyle(state.cur_learn);
  const auto& ids = levelList(state.cur_learn);
  const int done = state.cur_game;
  std::vector<Vec2> stops = levelStops(int(ids.size()), state.map_seed, -90);
  stops.insert(stops.begin(), {-110, 390});
  stops.emplace_back(stops.back().x + 350, 310);
  const float shift = (stops[done + 1].x + stops[done + 2].x) / 2 - 512;
  const auto stopOf = [&](int level) { return stops[level + 1] - Vec2{shift, 0}; };

  const float buttons = state.cur_learn == Course::Numbers ? kNumbersIslands : 1;

  // The room lists the map without reading it; the slice reads what it draws, side by side.
  std::vector<std::string> drawn;
  for (const int level : {done, done + 1}) {
    for (const Patch& patch : patchesOf(ids[level], level, state.map_seed)) drawn.push_back(patch.picture);
    drawn.push_back("spr_mc_" + ids[level]);
  }
  if (state.cur_learn == Course::Numbers) drawn.emplace_back("spr_boat_fox");
  bringBackSprites(drawn);

  Canvas& canvas = graphics().canvas;
  const Surface slice(kSlice.size());
  {
    const auto inside = canvas.into(slice, kSlice.corner());
    const auto roadFrom = [&](int level) {
      canvas.draw(roadStrip(stopOf(level) + kRoadBelowStop, stopOf(level + 1) + kRoadBelowStop));
    };
    canvas.clear(style.ground, 1);
    drawGround(canvas, kSlice, shift);
    roadFrom(done - 1);
    for (const int level : {done, done + 1}) {
      for (Patch& patch : patchesOf(ids[level], level, state.map_seed)) {
        // The slice sets this one patch a unit further right than the map does.
        if (ids[level] == "col_28" && patch.picture == "spr_mc_ground_3") patch.offset.x = 25;
        canvas.draw(sprite(patch.picture), stopOf(level) + patch.offset,
                    {.tint = patch.shadow ? style.shadow : kWhite});
      }
      canvas.draw(sprite("spr_mc_" + ids[level]), stopOf(level) + Vec2{0, -10}, {.scale = both(buttons)});
      roadFrom(level);
    }
  }
  scr = slice.snapshot();
  loaded_resources().emplace_back(scr, "trans_map");
  obj_col_map_trans_fox::Road road{
      .doneReach = sprite("spr_mc_" + ids[done]).bounds().right * buttons + kSliceToRoom.x,
      .nextReach = sprite("spr_mc_" + ids[done + 1]).origin().x * buttons - kSliceToRoom.x};
  for (const int level : {done - 1, done}) {
    for (const Vec2 point : roadPoints(stopOf(level) + kRoadBelowStop, stopOf(level + 1) + kRoadBelowStop)) {
      road.centre.push_back(point + kSliceToRoom);
    }
  }
  spawn<obj_col_map_trans_fox>(stopOf(done) + Vec2{0, -8}, stopOf(done + 1) + Vec2{0, -8}, std::move(road),
                               Callback{this, [this] { arrived.start(20_frames); }});
}

void obj_col_map_trans::draw(Canvas& canvas) {
  drawFinishedLevel(canvas, 0.8f);
  canvas.draw(scr, roomCentre());
}

void obj_col_map_trans::startNextLevel() {
  setTouchable(true);
  colStartLvl(shared().cur_game + 1);
}

void obj_col_map_trans::roomEnd() { shared().spr_screen = {}; }

void obj_col_map_trans_fox::create() {
  setPicture(travellerPicture());
  windowFrame = loadSprite("trans_frame", kWindowFrame);
  scale = both(0.54f);
  // Measured standing, as it will stand on arrival.
  endBack = std::max(kBesideLevel, road.nextReach + box().right - pos.x + kClear);
  const float besideDone = road.doneReach + pos.x - box().left + kClear;
  startBack = -std::clamp(target.x - endBack - kShortestWalk - pos.x, 0.f, besideDone);
  depth = -1;
  snd(shared().cur_learn == Course::Numbers ? "mainmenu_engine" : "gc_fox_steps", {.loop = true});
  follow(Path(roadPoints(pos, target)), 4.6f);
  play("walk");
  frameSpeed = 1.6f;
}

void obj_col_map_trans_fox::pathEnd() {
  play("idle");
  frameSpeed = 1;
  stopSteps();
  if (getLevelProgress_v(shared().cur_learn) <= shared().cur_game) snd("snd_new_level");
  onArrival();
}

// Also when the trip is cut short, by the home button or a level opened straight away: the loop would play on.
void obj_col_map_trans_fox::stopSteps() {
  for (const char* steps : {"gc_fox_steps", "mainmenu_engine"}) mixer().stop(steps);
}

float obj_col_map_trans_fox::roadHeight(float x) const {
  const auto& line = road.centre;
  const auto after = std::ranges::find_if(line, [x](Vec2 point) { return point.x > x; });
  if (after == line.begin()) return line.front().y;
  if (after == line.end()) return line.back().y;
  const Vec2 before = *std::prev(after);
  return mix(before.y, after->y, (x - before.x) / (after->x - before.x));
}

Vec2 obj_col_map_trans_fox::standing() const {
  if (road.centre.empty()) return pos;
  const float back = mix(startBack, endBack, pathPosition());
  // The boat already sits on its route; the fox is lowered onto the middle of the road.
  const float feet = shared().cur_learn == Course::Numbers ? 0 : kFeetOnRoad;
  return pos + Vec2{-back, roadHeight(pos.x - back) - roadHeight(pos.x) + feet};
}

void obj_col_map_trans_fox::draw(Canvas& canvas) {
  {
    const auto clipped = canvas.use(shd_rectCutOut, {{"v_rect", kFoxWindow}});
    drawSelf(canvas, standing(), look());
  }
  canvas.draw(windowFrame, roomCentre());
}

void obj_learn_precontrol::create() {
  // Listed by the room, but read only now (see the manifest).
  bringBackSprites({"spr_col_mama", "spr_col_fg"});
  spawn<obj_prelvl_intro>(roomCentre());
  spawn<obj_prelvl_fg>(roomCentre());
  snd("snd_hug");
}

obj_prelvl_intro::obj_prelvl_intro() : Scenery(sprite("spr_col_mama"), -110) {}
obj_prelvl_fg::obj_prelvl_fg() : Scenery(sprite("spr_col_fg"), -120) {}

void obj_prelvl_intro::animationEnd(std::string_view) {
  holdLastFrame();
  colStartLvl(shared().cur_game + 1);
}

void obj_prelvl_intro::roomEnd() { shared().spr_screen = {}; }

}  // namespace brevik
