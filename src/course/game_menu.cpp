/*
 * Sets up the home screen and then lets timers, presses and ended animations drive it. The control
 * lists and spawns the scenery and course buttons, and three timers greet the child, wake a button
 * now and then and send out walkers. A press only starts a button's shrink; its step opens the
 * course once the button has grown back, which leads to a level, the map or the download. That
 * download stands on a blocker, and a blocker or a high-five fox is what makes buttons, confetti
 * and the back key hold off.
 */
#include "course/game_menu.hpp"

#include "core/log.hpp"
#include "course/greeting.hpp"
#include "course/kit.hpp"
#include "course/levels.hpp"
#include "course/map.hpp"
#include "course/profiles.hpp"
#include "engine/services.hpp"
#include "engine/store/files.hpp"
#include "services/hub.hpp"

namespace brevik {
namespace {

constexpr std::string_view kMusic = "snd_music_menu";
// Both tables are indexed by the number of the Course, so their order must follow that enum.
constexpr Vec2 kWinterButtons[] = {{250, 200}, {370, 400}, {600, 180}, {745, 370}};
constexpr Vec2 kSummerButtons[] = {{263, 146}, {405, 368}, {601, 151}, {794, 310}};
constexpr Vec2 kWalkersStart{-120, 290};
constexpr const char* kCrab = "numbers_game/learn/krabs/krabs.json";
constexpr const char* kBridge = "menu_game/summer/bridge.png";
constexpr const char* kFox = "numbers_game/learn/fox_number/fox.json";
constexpr const char* kNewIcon = "menu_game/summer/icon_4_n.json";
constexpr const char* kConfetti = "col_cons2/skeleton.json";

bool crabHere() { return files().exists(fmt::format("sd/{}", kCrab)); }
/// The numbers course is new until its first level is done: its button says so.
bool numbersAreNew() { return getLevelProgress_v(Course::Numbers) == 0; }
// The walkers' skeletons are drawn at the size of the levels' animals, which would make them specks here.
constexpr float kWalkerScale = 0.35f;

// The roads of the landscape, each from out of sight to out of sight. Walkers face right on the first and third.
constexpr Vec2 map_path_1[] = {{-120, 290}, {150, 305}, {430, 262}, {700, 275},
                               {716, 130},  {696, 66},  {680, 0},   {780, -170}};
constexpr Vec2 map_path_2[] = {{780, -170}, {680, 0},   {696, 66},  {716, 130},
                               {700, 275},  {430, 262}, {150, 305}, {-120, 290}};
constexpr Vec2 map_path_3[] = {{-120, 290}, {120, 302}, {230, 330}, {200, 470}, {330, 690}};
constexpr Vec2 map_path_4[] = {{340, -170}, {340, -40}, {355, 20},  {370, 60},
                               {450, 130},  {430, 262}, {150, 305}, {-120, 290}};
// The index matters as well as the order: a walker faces right on even indexes and is mirrored on
// odd ones.
constexpr std::span<const Vec2> kRoads[] = {map_path_1, map_path_2, map_path_3, map_path_4};

class Mill : public obj_map_objects {
 public:
  Mill() : obj_map_objects(builtinSprite("spr_mill"), 88) {}

 private:
  // Whole degrees, kept in 0 to 359: at speed 2, 358 is followed by 0.
  void step() override { rot = (rot + spd) % 360; }
  void draw(Canvas& canvas) override {
    drawSelf(canvas);
    canvas.draw(rotor, pos + Vec2{27, 5}, {.angle = float(rot)});
  }

  const Picture rotor = builtinSprite("spr_mill_part1");
  const int spd = randomInt(1, 2);
  int rot = 0;
};

class MenuCrab : public obj_map_objects {
 public:
  using obj_map_objects::obj_map_objects;

 private:
  void create() override {
    scale = both(kWalkerScale);
    play("action_1");
  }
  void animationEnd(std::string_view) override { play("idle_1"); }
};

class Walker : public obj_map_objects {
 public:
  struct Gait {
    const char* rest;
    const char* go;
    float speed;
    float depth;
  };
  Walker(const Picture& who, Gait how) : obj_map_objects(who, how.depth), gait(how) {}

 private:
  void create() override {
    scale = both(kWalkerScale);
    play(gait.rest);
  }
  // Only the end of the opening rest sets a walker going; later ends are ignored, and from then on
  // pathEnd and its pause start each walk.
  void animationEnd(std::string_view ended) override {
    if (ended != gait.rest) return;
    play(gait.go);
    setOff();
    cc = (cc + 1) % 4;
  }
  void pathEnd() override {
    cc = (cc + 1) % 4;
    pause.start(randomInt(1, 120));
  }
  void setOff() {
    // A negative horizontal scale mirrors the picture: road 1 gives -0.35, road 2 gives 0.35.
    scale.x = cc % 2 == 0 ? kWalkerScale : -kWalkerScale;
    follow(Path(kRoads[cc], Path::Shape::Smooth), gait.speed);
  }

  const Gait gait;
  int cc = randomInt(0, 3);  ///< the next road
  Timer pause{this, &Walker::setOff};
};

/// Every dialog of the menu stands on a blocker.
bool dialogOpen() { return any<obj_scrblock>(); }

}  // namespace

// The fox needs its own test because it brings a blurred pane and a touch target, not a blocker.
bool obj_map_confetti::covered() const { return dialogOpen() || any<HighFiveFox>(); }

// Frozen while covered, so that the animation cannot run out, and destroy the confetti, before
// anyone has seen it.
void obj_map_confetti::step() { frameSpeed = covered() ? 0 : 1; }

void obj_map_confetti::draw(Canvas& canvas) {
  if (!covered()) drawSelf(canvas);
}

// Names, paths and conditions here must match the loadSprite calls in placeDecorations and
// placeButtons. The bridge file is listed twice because each of the two bridges loads it under its
// own name.
Manifest gameMenuPictures() {
  Manifest pictures;
  if (crabHere()) pictures.push_back({"animname_krab_1", kCrab});
  pictures.push_back({"animname_bridge_1", kBridge});
  pictures.push_back({"animname_bridge_2", kBridge});
  pictures.push_back({"animname_fox", kFox});
  if (numbersAreNew()) pictures += Manifest{{"new_ico", kNewIcon}, {"confetti", kConfetti}};
  return pictures;
}

void menu_game_control::create() {
  setPicture(sprite("spr_menu_game_bg"));
  depth = 100;
  placeDecorations();
  placeButtons();
  spawn<obj_menu_profile>();
  if (shared().Change_Season == 0) spawn<obj_snowfall>(roomCentre());
  // Music that is already playing is left to run on instead of being started a second time.
  if (shared().sound && !mixer().isPlaying(kMusic)) playDirectly(kMusic, {.loop = true, .priority = 1});
  greeting.start(1_frames);
  nextButton.start(120_frames);
  nextWalker.start(30_frames);
}

void menu_game_control::placeDecorations() {
  for (const auto& [at, speed] : {std::pair{Vec2{110, 230}, 0.5f}, {{600, 320}, 0.8f}, {{820, 100}, 0.8f}}) {
    spawn<Mill>(at).frameSpeed = speed;
  }
  if (crabHere()) spawn<MenuCrab>({800, 450}, loadSprite("animname_krab_1", kCrab), 89);
  spawn<obj_map_objects>({355, 20}, loadSprite("animname_bridge_1", kBridge), 86);
  spawn<obj_map_objects>({696, 66}, loadSprite("animname_bridge_2", kBridge), 86);
  // Lower depths are drawn in front. The fox at 87.5 and the later walkers at 86.8 thus pass
  // before the mills at 88 but behind the bridges at 86.
  spawn<Walker>(kWalkersStart, loadSprite("animname_fox", kFox), Walker::Gait{"idle_2", "run_1", 2, 87.5});
}

void menu_game_control::placeButtons() {
  for (const Course course : kCourses) {
    Picture icon = sprite(fmt::format("spr_menu_btn{}", int(course) + 1));
    if (course == Course::Numbers && numbersAreNew()) {
      icon = loadSprite("new_ico", kNewIcon);
      auto& confetti = spawn<obj_map_confetti>({794, 250}, loadSprite("confetti", kConfetti), -250);
      confetti.play("action");
      confetti.scale = both(0.5f);
    }
    auto& button =
        spawn<obj_map_btn>((shared().Change_Season == 0 ? kWinterButtons : kSummerButtons)[int(course)], course);
    button.setPicture(icon);
    button.setMix("idle", "action", 0.5f);
    button.setMix("action", "idle", 0.5f);
    button.play("idle");
    // A random first frame keeps the buttons from moving in step.
    button.frame = float(randomInt(1, 30));
  }
}

void menu_game_control::greet() {
  // The exchange stands first so that the flag is used up even when the build or the lack of
  // progress rules the greeting out.
  if (std::exchange(shared().show_hi, false) && build() != Build::Desktop && !hasNoProgress())
    spawn<obj_fox_hi>(roomCentre());
}

void menu_game_control::livenButton() {
  // Indexes 0 to 2 each get one turn per round: after 2 and 0 the loop draws until it gets 1. The
  // full list must be emptied before the loop, which could otherwise find no free index and never
  // end. A new round may begin with the button that closed the last.
  if (list.size() == 3) list.clear();
  int course = 0;
  do {
    course = randomInt(0, 2);
  } while (std::ranges::count(list, course) > 0);
  list.push_back(course);
  first<obj_map_btn>([course](const obj_map_btn& button) { return int(button.ind) == course; })->liven();
  nextButton.start(150_frames);
}

void menu_game_control::sendWalker() {
  constexpr std::pair<const char*, Frames> kWalkers[] = {{"ladybug", 80}, {"bear", 150}, {"mouse", 0}};
  // Each entry holds the wait before the one after it. Counted from the room's start, the ladybug
  // leaves at frame 30, the bear at 110 and the mouse at 260.
  const auto& [name, untilNext] = kWalkers[cnt++];
  spawn<Walker>(kWalkersStart, loadSprite(fmt::format("animname_{}", name), fmt::format("col_cons1/{}.json", name)),
                Walker::Gait{"idle", "walk", 1.8, 86.8});
  nextWalker.start(untilNext);
}

void menu_game_control::backKey() {
  if (dialogOpen() || any<HighFiveFox>()) return;
  if (firstRun()) openRatingPrompt();
  spawn<obj_fox_bye>(roomCentre());
}

void menu_game_control::roomEnd() { mixer().stop(kMusic); }

void obj_map_btn::create() {
  depth = 20;
  // Only the numbers course depends on a pack; for the others `download` keeps its initial true.
  if (ind == Course::Numbers) packCheck.start(1_frames);
}

void obj_map_btn::checkPack() {
  download = services().packs->ready(kNumbersPack);
  if (download) return;
  downloadSign = builtinSprite("spr_download_ico");
  // A button without its pack stands still under the download sign.
  frameSpeed = 0;
}

void obj_map_btn::liven() {
  bol = true;
  play("action");
}

void obj_map_btn::pressed() {
  if (dialogOpen()) return;
  snd(kClickSound);
  // Nothing opens yet: `md` starts the shrinking, and `press` remembers that the course is wanted.
  md = press = true;
}

void obj_map_btn::step() {
  constexpr float mn_sc = 0.9f;
  // The scale moves before the tests below, so a fresh press has already left 1 and cannot open
  // the course at once. Going from 1 to 0.9 in steps of 0.025 takes about four frames, and so does
  // the way back. The exact comparisons rely on the scale landing on its target.
  scale = both(approach(scale.x, md ? mn_sc : 1, 0.025f));
  if (scale.x == mn_sc) md = false;
  if (scale.x == 1 && std::exchange(press, false)) openCourse();
}

void obj_map_btn::openCourse() {
  // Another finger may have opened something while this button was springing back.
  if (dialogOpen() || any<HighFiveFox>()) return;
  // Set before any branch, because obj_content reads it when the download completes.
  shared().cur_learn = ind;
  const int progress = std::max(0, getLevelProgress_v(ind));
  // Going straight in, a course with levels left starts at its progress: 5 done out of 12 starts
  // level 5. Otherwise only an untouched numbers course skips the map. A finished course goes to
  // the map either way.
  const bool straightIn = shared().lvl_new_logic == 1 && build() != Build::Ios;
  if (!download) {
    spawn<obj_content>();
  } else if (straightIn ? progress < getLevelCount(ind) : ind == Course::Numbers && progress == 0) {
    colStartLvl(progress);
  } else {
    room_goto_f(Room::rm_menu_map);
  }
}

// After liven the order is action, idle, action, idle. The end of the first idle uses up `bol`, so
// the second starts nothing more.
void obj_map_btn::animationEnd(std::string_view ended) {
  if (ended == "action") {
    play("idle");
  } else if (std::exchange(bol, false)) {
    play("action");
  }
}

void obj_map_btn::draw(Canvas& canvas) {
  drawSelf(canvas);
  canvas.draw(downloadSign, pos + Vec2{45, -83});
}

void obj_content::create() {
  dlog("content+++");
  depth = -5001;
  // The blocker lies one step behind this object, so the veil and progress are drawn over it, and
  // its presence makes dialogOpen true.
  spawn<obj_scrblock>().depth = -5000;
  if (!progress.start(kNumbersPack)) fail();
}

void obj_content::notice(const Notice& notice) {
  const auto ended = progress.hear(notice);
  if (ended == PackDownload::End::Failed) fail();
  // Any other result means that the download is still under way, and the window stays.
  if (ended != PackDownload::End::Complete) return;
  const bool begins = shared().cur_learn == Course::Numbers && getLevelProgress_v(Course::Numbers) <= 0;
  if (begins) shared().cur_game = 0;
  room_goto_f(begins ? Room::rm_numbers_intro : Room::rm_menu_map);
}

void obj_content::fail() {
  destroy();
  showNoInternet();
}

void obj_content::draw(Canvas& canvas) {
  canvas.fill(kBlack, 0.35f);
  progress.draw(canvas);
}

void obj_content::removed() { dlog("content---"); }

}  // namespace brevik
