/*
 * Runs the scrolling map of a course, with its level buttons, the fox, the avatar badge and the
 * way back. The controller's create builds the scene, and a frame later the fox is placed and the
 * view centred on it. A press on a button is passed to the map as well, so one gesture may end as
 * a drag or a tap. A tap on an open level starts a blink, and the end of the blink stores the
 * parameter and progress before changing room.
 */
#include "course/map.hpp"

#include "course/kit.hpp"
#include "course/levels.hpp"
#include "course/map_scenery.hpp"
#include "course/profiles.hpp"
#include "services/promotion.hpp"

namespace brevik {
namespace {

constexpr Frames kBetweenSeaSounds = 520_frames;
constexpr float kFoxScale = 0.6f;
constexpr float kTapSlack = 10;

bool atSea() { return shared().cur_learn == Course::Numbers; }

void loopMusic(std::string_view name) {
  if (!mixer().isPlaying(name)) playDirectly(name, {.loop = true, .priority = 1});
}

void scrollMapTo(const Object* button) {
  // Does nothing without a map or a button, so callers may pass the result of a search that found
  // none.
  if (auto* map = first<obj_menu_map_control>(); map && button) map->scrollTo(button->pos.x);
}

}  // namespace

void openCourseMap() {
  // A developer's key can lead here from a menu.
  if (shared().cur_learn == Course::None) return room_goto_f(Room::rm_menu_game);
  spawn<obj_menu_map_control>();
  spawn<obj_MenuBack>(kHomeButtonPlace);
  // Its rock stands whole above the lowest screen's bottom edge, and its flame clear of the right one.
  spawn<map_fakel>({918, view().bottom - 130});
  spawn<obj_Velta_creator>();
  mixer().stop("gc_col29");
}

void obj_menu_map_control::create() {
  ss_start();
  spawn<obj_menu_profile>();
  depth = 50;
  maskBox = Rect{0, view().top, map_size, view().bottom};
  if (shared().sound) startMusic();
  colMapGenerate(*this);
  // Has to follow colMapGenerate, which sets the map_size that bounds the scroll.
  setScroll(shared().menu_pos);
  foxDelay.start(1_frames);
}

void obj_menu_map_control::startMusic() {
  if (!atSea()) return loopMusic("gc_colors_map");
  loopMusic("mainmenu_ocean");
  for (const char* sound : {"map_ship_bell", "map_gulls"}) snd(sound, {.priority = 0});
  loopMusic("track1");
  ambience.start(kBetweenSeaSounds);
}

void obj_menu_map_control::seaSound() {
  if (shared().sound) playDirectly(choose({"map_gulls", "map_ship_horn"}));
  ambience.start(kBetweenSeaSounds);
}

void obj_menu_map_control::placeFox() {
  const Course course = shared().cur_learn;
  const int progress = getLevelProgress_v(course);
  const bool underWay = progress < getLevelCount(course) && build() != Build::Desktop;
  // An unfinished course shows the furthest open level; a finished one, or any on Desktop, the
  // level played last. The clamp below keeps a stored number within the stops.
  const int level = underWay ? progress : profile().integer(lastLevelKey(course));
  setScroll(spawn<obj_map_fox>({}, bt_pos, std::clamp(level, 0, int(bt_pos.size()) - 1)).pos.x - 512);
}

bool obj_menu_map_control::setScroll(float x) const {
  const Rect before = view();
  world().view = Rect::at({std::clamp(x, 0.f, map_size - roomSize().x), before.top}, {roomSize().x, before.height()});
  // False at either end of the map too, and step takes that as the sign that scrolling by itself
  // is over.
  return std::abs(view().left - before.left) > 0.01f;
}

void obj_menu_map_control::pressed() {
  md = true;
  premx = mt_mouse.x;
}

void obj_menu_map_control::step() {
  if (tar_x) {
    const float way = *tar_x - 512 - view().left;
    // A twentieth of the way, but at least 20: 1000 away moves 50, 300 away moves 20. The last
    // move is cut to what is left, and the next one moves nothing and clears the target.
    const float speed = std::clamp(std::abs(way) / 20, 20.f, 1200.f);
    if (!setScroll(view().left + std::clamp(way, -speed, speed))) tar_x.reset();
    // A finger that came down meanwhile holds the map from where it ends up.
    if (md && mt_devId_p) premx = input().position(*mt_devId_p).x;
    inr = 0;
    return;
  }
  // If the map was gripped at 900 and the finger is now over 880, the view moves 20 to the right,
  // which brings 900 back under the finger.
  if (md) inr = premx - mt_mouse.x;
  setScroll(view().left + inr);
  // After release the speed drops by a fifth each step, 20, 16, 12.8, until it is below 0.01.
  if (!md) inr = std::abs(inr * 0.8f) < 0.01f ? 0 : inr * 0.8f;
}

void obj_menu_map_control::openMenu() { room_goto_f(Room::rm_menu_game); }

void obj_menu_map_control::roomEnd() {
  ss_stop();
  mixer().stopAll();
  shared().menu_pos = view().left;
}

void obj_menu_map_lvlBtn::create() {
  setPicture(sprite("spr_mc_" + name));
  picture().setOrigin({picture().width() / 2, picture().height() - 14});
  depth = -1;
  if (lock) tint = mapStyle(shared().cur_learn).locked;
}

void obj_menu_map_lvlBtn::pressed() {
  // One blink blocks every button, so a second tap cannot pick another level before the room
  // changes.
  if (any<obj_menu_map_lvlBtn>([](const obj_menu_map_lvlBtn& button) { return button.blink.running(); })) return;
  if (auto* map = first<obj_menu_map_control>()) map->takeFinger(mt_devId_p, mt_mouse);
  mdx = mt_mouse.x;
}

void obj_menu_map_lvlBtn::releasedOver() {
  // Empty once the finger has strayed over 10 sideways. This needs to run before released, which
  // clears mdx.
  if (!mdx) return;
  if (!lock) {
    blink.start();
    snd(kClickSound);
    return;
  }
  const Object* furthest = nullptr;
  for (const auto& button : all<obj_menu_map_lvlBtn>()) {
    // The last open button wins, so this relies on going through them in list order.
    if (!button.lock) furthest = &button;
  }
  scrollMapTo(furthest);
}

void obj_menu_map_lvlBtn::step() {
  if (mdx && std::abs(mt_mouse.x - *mdx) > kTapSlack) mdx.reset();
  const bool blinked = blink.step();
  // Dips and comes back: full size at 0, 0.9 at a half, full size again at 1.
  scale = both(0.9f + 0.1f * std::abs(2 * blink.value() - 1));
  if (!blinked) return;
  // Only an open level gets this far, and value() throws if its id has no room.
  const LevelRoom level = colGetLvlRoom(name).value();
  shared().current_color = level.parameter;
  colSetProgress(level.index);
  room_goto_f(level.room);
}

void obj_menu_map_lvlBtn::draw(Canvas& canvas) {
  if (!nearView(*this)) return;
  // A locked level stands on a pale pad, so that its dark shape reads as a level to come, not as a bush.
  if (lock) canvas.draw(builtinSprite("spr_map_pad"), pos + Vec2{0, 2}, {.scale = scale});
  const auto flat = canvas.use(Effect{lock ? &shd_colf : nullptr});
  drawSelf(canvas);
}

void obj_map_fox::create() {
  setPicture(travellerPicture());
  play(atSea() ? "idle_1" : "idle_2");
  scale = both(kFoxScale);
  depth = -2;
  pos = bt_pos[level] + Vec2{-50, 40};
}

// A little to the left of its place, so that it does not hide the level that the child is to tap.
void obj_map_fox::draw(Canvas& canvas) { drawSelf(canvas, pos + Vec2{-70, 16}, look()); }

void obj_map_fox::hide() {
  visible = false;
  scale.y = 0;
}

void obj_map_fox::popUp() {
  visible = true;
  showp.start();
}

void obj_map_fox::step() {
  if (!showp.running()) return;
  if (showp.step()) greeting.start(18_frames);
  // Only the height grows, up to 0.6, since hide set just that to nothing.
  scale.y = showp.value() * kFoxScale;
}

void obj_map_fox::greet() {
  setMix("idle_2", "speak_1_2", 0.2f);
  setMix("speak_1_2", "idle_2", 0.2f);
  play("speak_1_2");
  speakLine(choose({"common/hi_clickme", "common/hi_continue", "common/hi_whatplay"}),
            {this, [this] { play("idle_2"); }});
}

void obj_map_fox::keyPressed(Key key) {
  if (key == Key('D') && build() == Build::Desktop) walkOn();
}

void obj_map_fox::walkOn() {
  // Nothing happens at the last stop or on the way to the next; level goes up only in pathEnd.
  if (moving() || level + 1 >= int(bt_pos.size())) return;
  follow(Path(roadPoints(pos, bt_pos[level + 1] + Vec2{0, 52}), Path::Shape::Smooth), 3.5f);
  play("walk");
  frameSpeed = 1.5f;
  walk_snd = snd("gc_fox_steps", {.loop = true});
}

void obj_map_fox::pathEnd() {
  ++level;
  play("idle_2");
  frameSpeed = 1;
  mixer().stop(walk_snd);
}

void obj_menu_profile::create() {
  setPicture(avatarOf(profile()));
  prof_n = renderTextToFit(profile().text("name", "Uknown"), {.size = 16}, {116, 22});
  depth = -50;
  endStep();
}

void obj_menu_profile::pressed() {
  const Course course = shared().cur_learn;
  if (currentRoom() == Room::rm_menu_game) return ums_new_send_event("main_menu", "avatar_try", shared().runCount);
  ums_new_send_event(course == Course::Shapes ? "shape" : get_learn(course), "avatar_try", courseMinutes());
  const int last = profile().integer(lastLevelKey(course));
  // The level played last may be locked or absent; the search then gives null and the map stays
  // where it is.
  scrollMapTo(first<obj_menu_map_lvlBtn>([last](const auto& button) { return !button.lock && button.ind == last; }));
}

void obj_menu_profile::draw(Canvas& canvas) {
  constexpr Color col{106, 57, 36};
  const Vec2 plate{prof_n.width() + 18, 24};
  // A long name's plate is wider than the avatar, and would reach past the edge of the screen beside it.
  const Vec2 label{std::max(pos.x, view().left + plate.x / 2 + 4), pos.y + 55};
  // A solid plate under the avatar, so that buttons scrolling past go under the badge rather than peek around it.
  canvas.circle(pos, std::max(picture().size().x, picture().size().y) / 2 + 8, Color::hex(0xFFF8EA));
  drawSelf(canvas);
  canvas.roundedRect(Rect::around(label, plate), 12, Color::hex(0xFFF8EA));
  canvas.draw(prof_n, label, {.tint = col});
}

void obj_MenuBack::create() {
  setPicture(builtinSprite("spr_btnBack"));
  obj_btn::create();
  depth = -50;
}

void obj_MenuBack::activate() { room_goto_f(Room::rm_menu_game); }

void obj_MenuBack::draw(Canvas& canvas) {
  canvas.draw(sprite("spr_pc_trees_crown"), view().corner() + Vec2{512, atSea() ? -30 : 20});
  obj_btn::draw(canvas);
}

}  // namespace brevik
