/*
 * Runs a matching game of four cups and four saucers, followed by a pouring scene. A cup dropped
 * near its own saucer is accepted and glides onto it, and its pathEnd tells the level. Once all
 * the cups stand, sendJug starts a chain in which each jug, when it has poured, sends the next,
 * until one leaves the screen and calls thank. The clearing timer then runs nextTask, first to
 * fade the old pieces and later to lay out new ones.
 */
#include "courses/colours/cups.hpp"

namespace brevik {
namespace {

using Cup = obj_col_rpt4_cup;
using Plate = obj_col_rpt4_plate;

constexpr int kCups = 4;
constexpr int kColoursUsed = 7;
constexpr std::array<Vec2, kCups> kPlateSpots{{{290, 480}, {465, 444}, {640, 480}, {815, 444}}};
constexpr std::array<Vec2, kCups> kCupSlots{{{334, 242}, {504, 242}, {692, 242}, {875, 242}}};
constexpr Vec2 kOnPlate{10, -40};
constexpr Vec2 kJugEntry{1080, 404};
constexpr float kCrockerySize = 0.5f;
constexpr float kReach = 80;
constexpr float kCupSpeed = 33;

void levelCups() {
  for (auto& cup : all<Cup>()) cup.depth = cup.md ? -2 : -1;
}

}  // namespace

obj_col_rpt4_plate::obj_col_rpt4_plate(int colour)
    : Scenery(sprite("spr_col_rpt4_plate_" + getColor(colour)), 1), col(colour) {
  scale = both(kCrockerySize);
  fade.in();
}

Vec2 obj_col_rpt4_plate::dropPoint() const { return pos + kOnPlate; }

obj_col_rpt4_cup::obj_col_rpt4_cup(obj_control_col_rpt4& of, int colour) : col(colour), level(of) {
  setPicture(sprite("spr_col_rpt4_cup_" + getColor(colour)));
  scale = both(kCrockerySize);
  depth = -1;
  fade.in();
}

const obj_col_rpt4_plate* obj_col_rpt4_cup::plate() const {
  return first<Plate>([this](const Plate& saucer) { return saucer.col == col; });
}

void obj_col_rpt4_cup::pressed() {
  if (hit) return;
  snd(kPickUpSound);
  // The hint stops and any glide back is cut short, so that a cup can be caught again on its way
  // home.
  level.stopHint();
  stopMoving();
  obj_drag::pressed();
  levelCups();
}

// The saucer at (290, 480) has its drop point at (300, 440). A cup let go at (350, 440) is 50 away
// and accepted; at exactly 80 it is turned back. The null test covers a cup whose saucer is gone.
void obj_col_rpt4_cup::dropped() {
  const Plate* own = plate();
  hit = own && distance(pos, own->dropPoint()) < kReach;
  if (!hit) {
    turnBack(*this, kCupSpeed);
    return random_mistake();
  }
  level.countMatch();
  random_insp();
  snd_dragSucc();
  mt_enable = false;
  glideTo(own->dropPoint(), kCupSpeed);
}

void obj_col_rpt4_cup::step() {
  obj_drag::step();
  fade.step();
}

// Comes after a glide home as well as one onto the saucer, and hit tells them apart. The hint is
// armed first because cupPlaced stops it again when the last cup lands.
void obj_col_rpt4_cup::pathEnd() {
  level.armHint();
  levelCups();
  placed = hit;
  if (placed) level.cupPlaced();
}

obj_col_rpt4_milk::obj_col_rpt4_milk(obj_control_col_rpt4& of, bool leaves)
    : Scenery(sprite("spr_col_rpt4_milk"), -3), level(of), m_end(leaves) {
  frameSpeed = 0;
}

void obj_col_rpt4_milk::pathEnd() {
  if (m_end) {
    destroy();
    return level.thank();
  }
  frameSpeed = 1;
  snd("snd_colours_pour");
}

void obj_col_rpt4_milk::animationEnd(std::string_view ended) {
  // This jug has already sent its successor, so the end of its second animation must not send
  // another.
  if (ended == "action_2") return;
  play("action_2");
  frameSpeed = 0;
  level.sendJug(pos, 20);
}

void obj_control_col_rpt4::create() {
  ColoursGame::create();
  spokenHints = 777;
  spawn<obj_col_rpt4_back>(roomCentre());
  addFox<obj_col_rpt4_fox>();
  foxSpeak(instruction());
  drawColours();
  startTask();
}

void obj_control_col_rpt4::drawColours() {
  colors = irandom_arr(0, kColoursUsed - 1, kColoursUsed);
  // Eight entries make two tasks of four, at col_ind 0 and 4. The repeated colour is entry 7, in
  // the other task from entry 0, so no task has two cups alike.
  colors.push_back(colors.front());
  col_ind = 0;
}

void obj_control_col_rpt4::startTask() {
  snd_itemAppear();
  mlk_pos = kCups - 1;
  const auto cupOrder = irandom_arr(0, kCups - 1, kCups);
  const auto plateOrder = irandom_arr(0, kCups - 1, kCups);
  for (int k = 0; k < kCups; ++k) {
    spawn<Cup>(kCupSlots[cupOrder[k]], *this, colors[col_ind + k]);
    spawn<Plate>(kPlateSpots[k], colors[col_ind + plateOrder[k]]);
  }
  armHint();
  if (firstRun()) showHand();
}

void obj_control_col_rpt4::awaitMove() {
  for (auto& cup : all<Cup>()) cup.mt_enable = !cup.hit;
  armHint();
}

void obj_control_col_rpt4::countMatch() {
  ++loop_cnt;
  if (++kill <= kCups) reportMove("clrs+cups", fmt::format("match_couple_<{}>", kill));
}

void obj_control_col_rpt4::cupPlaced() {
  // Tests placed and not hit, so the milk waits for a cup that is still gliding.
  if (any<Cup>([](const Cup& cup) { return !cup.placed; })) return;
  stopHint();
  sendJug(kJugEntry, 10);
}

// The jugs take the plates from right to left, with mlk_pos going 3, 2, 1, 0. The fourth jug
// leaves it at -1, so the fifth call makes the jug that flies off to the left.
void obj_control_col_rpt4::sendJug(Vec2 from, float speed) {
  auto& jug = spawn<obj_col_rpt4_milk>(from, *this, mlk_pos < 0);
  if (mlk_pos < 0) return jug.glideTo({-300, from.y}, 40);
  jug.glideTo(kPlateSpots[mlk_pos--] + kOnPlate, speed);
}

void obj_control_col_rpt4::thank() {
  fox->cheer(LevelFox::Cheer::Either);
  snd_foxHappy();
  speakLine("colors/rep4_thank", {this, [this] { clearing.start(1_frames); }});
}

void obj_control_col_rpt4::nextTask() {
  if (any<Cup>()) {
    snd_itemDisappear();
    fadeAway<Cup, Plate, obj_col_rpt4_milk>();
    return clearing.start(30_frames);
  }
  speakLine("colors/rep4_more");
  showNextButton<obj_col_rpt4_next>();
  col_ind += kCups;
  if (col_ind == std::ssize(colors)) drawColours();
  startTask();
}

void obj_control_col_rpt4::showHand() {
  ++help_cnt;
  std::vector<Cup*> waiting;
  for (auto& cup : all<Cup>()) {
    // Only a cup with a saucer is kept, so the drop point below can be read without a null test.
    if (!cup.hit && cup.plate()) waiting.push_back(&cup);
  }
  if (waiting.empty()) return;
  Cup& cup = *choose(waiting);
  showDragHand(cup, cup.plate()->dropPoint(), handMakesMove(), {this, &obj_control_col_rpt4::awaitMove});
}

}  // namespace brevik
