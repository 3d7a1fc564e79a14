#include "courses/colours/house.hpp"

#include "courses/colours/quiz.hpp"

namespace brevik {
namespace {

using Part = obj_col_rpt7_part;
using Place = obj_col_rpt7_place;

struct Block {
  Vec2 at;
  std::string_view shape;
};

// clang-format off
const std::array<std::vector<Block>, 4> kLayouts{{
    {{{432, 457}, "rectangle"}, {{433, 200}, "triangle"}, {{433, 332}, "square"}},
    {{{415, 72}, "triangle"}, {{415, 189}, "vrectangle"}, {{413, 297}, "rectangle"}, {{416, 423}, "square"}},
    {{{430, 69}, "triangle"}, {{431, 201}, "square"}, {{426, 327}, "rectangle"}, {{501, 435}, "vrectangle"},
     {{351, 436}, "vrectangle"}},
    {{{416, 72}, "triangle"}, {{417, 167}, "rectangle"}, {{343, 277}, "vrectangle"}, {{494, 277}, "vrectangle"},
     {{534, 426}, "square"}, {{308, 426}, "square"}},
}};
// clang-format on

constexpr std::array kFirstLayouts{0, 0, 1, 2, 3, 3};
constexpr int kTower = 1;  ///< the layout whose window sits lower
constexpr int kCells = 8;
constexpr int kReportedHouses = 4;
constexpr Vec2 kCellRoom{150, 120};
constexpr float kPanelWidth = 340;
/// The panel is a card with round corners that keeps a little clear of the edges of the screen.
constexpr float kPanelMargin = 8;
constexpr float kPanelCorner = 26;
/// A part waiting on the panel casts a soft shadow of its own shape, so that a white one shows on the frost too.
constexpr Color kShadowInk{40, 62, 84};
constexpr float kShadowAlpha = 0.3f;
constexpr Vec2 kShadowOffset{3, 6};
/// A white part also gets a thin grey rim, as white paper has against a pale wall.
constexpr Color kRimInk{150, 164, 178};
constexpr float kRimAlpha = 0.7f;
constexpr float kRimWidth = 2.5f;
constexpr float kReach = 80;
constexpr float kPartSpeed = 20;

/// The tenant is drawn sitting on the sill, its feet this far below the window's middle, and is smaller in the door.
constexpr float kSillDrop = 56;
constexpr float kSizeInDoor = 0.55f;
constexpr float kHopSpeed = 8;
/// It shows itself in the open door a moment before it hops.
constexpr Frames kInDoorway = 14_frames;
constexpr float kHopAside = 80;
/// Once it is this far on its way, the door swings shut behind it.
constexpr float kDoorShuts = 0.35f;

constexpr Vec2 cell(int k) { return {769 + 165 * (k % 2), 66 + 127 * (k / 2)}; }

Picture partPicture(std::string_view shape, std::string_view look) {
  return sprite(fmt::format("spr_col_rpt7_{}_{}", shape, look));
}

bool underNextButton(const Part& part) { return part.pos == cell(kCells - 1) && goalReached(); }

}  // namespace

void obj_col_rpt7_bar::create() {
  pos = Vec2{1024 - kPanelWidth, view().top} + both(kPanelMargin);
  size = Vec2{kPanelWidth, view().height()} - both(2 * kPanelMargin);
  corner = kPanelCorner;
  depth = 10;
  alpha = 0;
  overStill = true;  // only the tiled backdrop lies under it
}

void obj_col_rpt7_bar::draw(Canvas& canvas) {
  if (brad <= 0) return;
  obj_blur_rect::draw(canvas);
  // The parts waiting on the panel stand on it; all their shadows are drawn here, in one go.
  for (const Part& part : all<Part>()) {
    if (!part.visible || part.pos != part.start || underNextButton(part)) continue;
    canvas.draw(part.picture(), part.pos + kShadowOffset,
                {.scale = part.scale, .angle = part.angle, .tint = kShadowInk, .alpha = part.alpha * kShadowAlpha});
    if (part.tint != kWhite) continue;
    const Vec2 size = part.picture().size() * part.scale;
    canvas.draw(part.picture(), part.pos,
                {.scale = part.scale * Vec2{1 + 2 * kRimWidth / size.x, 1 + 2 * kRimWidth / size.y},
                 .angle = part.angle,
                 .tint = kRimInk,
                 .alpha = part.alpha * kRimAlpha});
  }
}

void obj_col_rpt7_bar::step() {
  // Once the last spare part has gone the panel goes with it, and it frosts over again under the next house's parts.
  const bool holding = any<Part>([](const Part& part) { return !part.hit; });
  brad = holding ? approach(brad, 2, 0.1f) : 0;
  alpha = 0.15f * brad / 2;
}

obj_col_rpt7_place::obj_col_rpt7_place(std::string_view shape, int colour)
    : Scenery(partPicture(shape, "frame"), 5), type(shape), col(colour) {
  fade.in();
}

obj_col_rpt7_part::obj_col_rpt7_part(obj_control_col_rpt7& of, std::string_view shape, int colour)
    : ColoursDrag(of), type(shape), col(colour), level(of) {
  setPicture(partPicture(shape, "0"));
  tint = kColours[colour].display;
  depth = -2;
  barScl = std::min({1.f, kCellRoom.x / picture().size().x, kCellRoom.y / picture().size().y});
  scale = both(barScl);
}

Place* obj_col_rpt7_part::freePlace() const {
  Place* nearest = nullptr;
  for (auto& place : all<Place>()) {
    if (!place.empty || place.col != col || place.type != type) continue;
    if (!nearest || distance(pos, place.pos) < distance(pos, nearest->pos)) nearest = &place;
  }
  return nearest;
}

void obj_col_rpt7_part::pickedUp() {
  destroyAll<obj_col_btnNext>();
  depth = -5;
}

void obj_col_rpt7_part::dropped() {
  Place* place = freePlace();
  hit = place && distance(pos, place->pos) <= kReach;
  if (!hit) return turnDown(kPartSpeed);
  place->empty = false;
  snd_dragSucc();
  random_insp();
  level.countPart();
  glideTo(place->pos, kPartSpeed);
}

void obj_col_rpt7_part::step() {
  ColoursDrag::step();
  scale = both(mix(barScl, 1, std::min(std::abs(pos.x - start.x) / 70, 1.f)));
}

void obj_col_rpt7_part::pathEnd() {
  depth = -2;
  level.armHint();
  placed = hit;
  if (placed) level.partPlaced();
}

void obj_col_rpt7_part::draw(Canvas& canvas) {
  if (underNextButton(*this)) return;
  drawSelf(canvas);
  canvas.draw(partPicture(type, "1"), pos, {.scale = scale, .angle = angle, .alpha = alpha});
}

obj_col_rpt7_door::obj_col_rpt7_door() : Scenery(builtinSprite("spr_house_door"), -5) { frameSpeed = 0; }

void obj_col_rpt7_animal::enterBy(obj_col_rpt7_door& door) {
  entrance = door;
  door.open(true);
  window = pos;
  pos = {door.pos.x, door.pos.y - kSillDrop * kSizeInDoor};
  scale = both(kSizeInDoor);
  hop.start(kInDoorway);
}

void obj_col_rpt7_animal::hopUp() {
  const Vec2 aside{pos.x + kHopAside, (pos.y + window.y) / 2 - 30};
  follow(Path({{pos}, {aside}, {window}}, Path::Shape::Smooth), kHopSpeed);
}

void obj_col_rpt7_animal::step() {
  HouseFitting::step();
  if (!moving()) return;
  scale = both(mix(kSizeInDoor, 1, pathPosition()));
  if (entrance && pathPosition() >= kDoorShuts) entrance->open(false);
}

void obj_col_rpt7_animal::pathEnd() {
  scale = both(1);
  if (entrance) entrance->open(false);
}

obj_col_rpt7_picker::obj_col_rpt7_picker(Part& part) : target(part) { maskBox = Rect::around({}, kCellRoom); }

void obj_col_rpt7_picker::step() {
  if (target) pos = target->pos;
}

void obj_col_rpt7_picker::pressed() {
  if (target) target->takeFinger(mt_devId_p, mt_mouse);
}

void obj_control_col_rpt7::create() {
  ColoursGame::create();
  setSingleTouch(true);
  spokenHints = 3;
  spawn<obj_col_rpt7_back>(roomCentre());
  addFox<obj_col_rpt7_fox>();
  colors = newestColoursFirst();
  shuffle(typs);
  std::ranges::copy(kFirstLayouts, typs.begin());
  opening.start(1_frames);
}

void obj_control_col_rpt7::buildHouse() {
  kill = 0;
  shared().help = false;
  snd_itemAppear();
  auto cells = irandom_arr(0, kCells - 1, kCells);
  const auto addPart = [&](std::string_view shape, int paint) {
    auto& part = spawn<Part>(cell(cells.back()), *this, shape, paint);
    spawn<obj_col_rpt7_picker>(part.pos, part);
    cells.pop_back();
  };
  for (const auto& [at, shape] : kLayouts[typs[col_ind]]) {
    spawn<Place>(at, shape, colour());
    addPart(shape, colour());
  }
  for (const int other : allColoursShuffled()) {
    if (other != colour() && !cells.empty()) addPart(choose({"rectangle", "triangle", "square"}), other);
  }
  if (firstRun()) showHand();
  instruct();
}

void obj_control_col_rpt7::awaitMove() {
  setTouchable<Part>(true);
  setTouchable<obj_col_rpt7_picker>(true);
  armHint();
}

void obj_control_col_rpt7::countPart() {
  ++kill;
  if (loop_cnt < kReportedHouses) reportMove("clrs+house", fmt::format("tap_house_<{}>_item_<{}>", col_ind + 1, kill));
  help_cnt = 0;
}

void obj_control_col_rpt7::partPlaced() {
  if (any<Part>([this](const Part& part) { return part.col == colour() && !part.placed; })) return;
  stopHint();
  destroyAll<obj_col_rpt7_picker>();
  speakLine("colors/settle_" + getColorItems_ns(getColor(colour()))[0], {this, &obj_control_col_rpt7::tenantNamed});
  Vec2 centre{0, typs[col_ind] == kTower ? 80 : 0};
  float ground = 0;  ///< the foot of the house, where its door stands
  for (auto& part : all<Part>()) {
    if (part.placed) centre += part.pos / float(kill);
    if (part.placed) ground = std::max(ground, part.box().bottom);
    if (!part.placed) part.fade.out();
  }
  auto& door = spawn<obj_col_rpt7_door>({centre.x, ground});
  spawn<obj_col_rpt7_window>(centre);
  spawn<obj_col_rpt7_animal>(centre, colour()).enterBy(door);
  ++loop_cnt;
  fadeAway<Place>();
}

void obj_control_col_rpt7::tenantNamed() {
  clearing.start(60_frames);
  fox->rejoice(3);
}

void obj_control_col_rpt7::nextHouse() {
  if (any<Part>()) {
    fadeAway<Part, Place, HouseFitting, obj_col_rpt7_door>();
    return clearing.start(30_frames);
  }
  showNextButton<obj_col_rpt7_next>();
  if (col_ind + 1 < kColourCount) {
    ++col_ind;
  } else {
    shuffle(colors);
    shuffle(typs);
  }
  buildHouse();
}

void obj_control_col_rpt7::showHand() {
  ++help_cnt;
  Part* part = first<Part>([](const Part& one) { return !one.hit && one.freePlace() && !underNextButton(one); });
  if (!part) return awaitMove();
  showDragHand(*part, part->freePlace()->pos, handMakesMove(), {this, &obj_control_col_rpt7::awaitMove});
}

}  // namespace brevik
