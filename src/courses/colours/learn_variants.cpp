/*
 * Runs three short colour lessons, one of which `Change_col_learn` picks when the level is
 * created. The balloon is a single object that moves through its stages on touches and animation
 * ends. Rubbing pairs a drawn cover with a grid of cells: the cover shows the trail, the grid
 * decides when enough is clear. In the puzzle one of three pieces has a target, and its landing
 * calls back into the level, which sends the spare ones away. Whichever runs, it ends by calling
 * `colNextLvl`.
 */
#include "courses/colours/learn_variants.hpp"

namespace brevik {
namespace {

enum class Variant { Balloon, Erase, Puzzle };

/// Where the missing piece belongs, by colour.
constexpr std::array<Vec2, kColourCount> kGaps{{{454, 343},
                                                {563, 140},
                                                {585, 283},
                                                {540, 284},
                                                {542, 326},
                                                {492, 270},
                                                {544, 120},
                                                {546, 343},
                                                {574, 175},
                                                {513, 310},
                                                {573, 211}}};
constexpr float kSnapDistance = 100;
constexpr float kPieceDepth = -20;
constexpr float kLeavingStep = 0.1f;  ///< of the spare pieces' size and opacity, a frame
constexpr float kHeldPieceDepth = -25;

constexpr Vec2 kCoverPlace{100, 10};
constexpr Vec2 kCoverSize{824, 492};
constexpr float kBrushSize = 1.3f;
// The card counts as clear once more than one cell in 3.25 is rubbed: of 100 cells, the 31st ends
// it.
constexpr float kCellsPerRubbed = 3.25f;
constexpr Vec2 kFingertip{0, -30};

std::string nameLine() { return "colors/col_" + colored(shared().current_color); }
void report(std::string_view key) { ums_new_send_event(colourCategory(), key, courseMinutes()); }
// Rounds to the nearest cell, so a cell reaches half its size to either side of its grid point:
// offsets of 35 and 50 both give 2.
int cells(float length) { return int(std::lround(length / obj_learn_drawing::kCell)); }

}  // namespace

void obj_bg_learn::create() {
  setPicture(sprite("spr_bg_learn_col"));
  depth = -10;
  play("action_1");
  snd_qlfplay({"colors/col_learn_1"});
}

void obj_bg_learn::pressed() {
  if (stage == Stage::Rope) {
    stage = Stage::Pulled;
    report("pull_rope");
    snd_tapCorrect();
  } else if (stage == Stage::Balloon) {
    stage = Stage::Leaving;
    snd_tapCorrect();
    snd_foxHappy();
    report("tap_baloon");
    play("action_3");
  }
}

void obj_bg_learn::animationEnd(std::string_view ended) {
  if (ended == "action_1") {
    stage = Stage::Rope;
    play("idle_2");
  } else if (stage == Stage::Pulled) {
    // Any animation end will do here: the rope is pulled during `idle_2`, and the colouring waits
    // for that pass to finish.
    stage = Stage::Colouring;
    snd_qaplay({choose({"common/insp4", "common/insp5", "common/insp6"})});
    setSlotColor("sh_shar", col_ret(shared().current_color));
    play("action_2");
    snd("snd_colours_balloon");
  } else if (ended == "action_2") {
    stage = Stage::Balloon;
    snd_qlfplay({nameLine() + "_tap"});
    play("idle_3");
  } else if (ended == "action_3") {
    holdLastFrame();
    colNextLvl();
  }
}

void obj_learn_drawing::create() {
  depth = 1;
  maskBox = Rect::at({}, kCoverSize);
  columns = cells(card.width());
  rows = cells(card.height());
  grid.resize(size_t(columns * rows));
}

void obj_learn_drawing::pressed() {
  obj_drag::pressed();
  // Starts the trail at the new touch; otherwise a line would be rubbed from where the last one
  // ended.
  lastRubbed = mt_mouse;
  for (auto& level : all<obj_game_control>()) level.hintTimer.start(680_frames);
  if (drawhelper) dropStroke();
  destroyAll<obj_dragHand>();
}

void obj_learn_drawing::step() {
  if (!md || finish) return;
  // Marks one cell a frame at most, the one under the finger. Cells that a quick swipe jumps over
  // stay uncounted, although the trail crosses them.
  markCell();
  if (float(count) <= float(grid.size()) / kCellsPerRubbed) return;
  finish = true;
  snd_foxHappy();
  // The uncovered card hops for joy, as the finished puzzle does.
  for (auto& kard : all<obj_learn_kard>()) {
    kard.setPicture(sprite("spr_col_kard_done"));
    kard.play("action");
  }
  levelEnd.start(60_frames);
}

void obj_learn_drawing::markCell() {
  const int column = cells(mt_mouse.x - card.left);
  const int row = cells(mt_mouse.y - card.top);
  // The grid is looked up last, once the indices are known to be in range. A cell already rubbed
  // is not counted twice.
  if (column < 0 || column >= columns || row < 0 || row >= rows || grid[row * columns + column]) return;
  grid[row * columns + column] = true;
  ++count;
}

void obj_learn_drawing::showStroke() {
  if (finish) return;
  const Vec2 from{388, randomInt(40, 460)};
  drawhelper = spawn<obj_dragHand>(from);
  drawhelper->follow(Path::line(from, from + Vec2{250, 0}), 15);
  drawhelper->onArrival = {this, &obj_learn_drawing::dropStroke};
}

// Forgets the hand and has the cover rebuilt from the grid, which holds nothing of the hand's
// stroke, so what it showed rubbed is covered again.
void obj_learn_drawing::dropStroke() {
  drawhelper = {};
  fdraw = true;
}

void obj_learn_drawing::rub(Canvas& canvas, Vec2 from, Vec2 to) const {
  const auto erasing = canvas.use(kBlendSubtract);
  // Keeps the dabs less than 8 apart: a distance of 20 gives 3 dabs, the last exactly at `to`.
  // When both ends are the same there is still one.
  const int dabs = 1 + int(distance(from, to) / 8);
  for (int dab = 1; dab <= dabs; ++dab) {
    canvas.draw(brush, mix(from, to, float(dab) / float(dabs)), {.scale = both(kBrushSize)});
  }
}

void obj_learn_drawing::rebuild(Canvas& canvas) const {
  canvas.clear();
  canvas.draw(sprite("spr_col_zalyvka"), card.centre());
  for (int cell = 0; cell < std::ssize(grid); ++cell) {
    // Undoes the index from `markCell`: with 20 columns, cell 45 is column 5, row 2, so its dab
    // lands 110 right of and 44 below the card's corner.
    const Vec2 at = card.corner() + Vec2{cell % columns, cell / columns} * kCell;
    if (grid[cell]) rub(canvas, at, at);
  }
}

void obj_learn_drawing::draw(Canvas& canvas) {
  if (finish) return;
  if (!cover) {
    cover = Surface(kCoverSize);
    fdraw = true;
  }
  {
    const auto target = canvas.into(cover, pos);
    // The rebuild clears the surface, so it has to come before this frame's dabs.
    if (std::exchange(fdraw, false)) rebuild(canvas);
    if (md) rub(canvas, std::exchange(lastRubbed, mt_mouse), mt_mouse);
    if (drawhelper) rub(canvas, drawhelper->pos + kFingertip, drawhelper->pos + kFingertip);
  }
  canvas.draw(cover, pos);
}

void obj_learn_plashka::step() {
  // Waits until the fading pieces are gone. The test of `moving` keeps the glide from being
  // started anew while it runs.
  if (leaving && !moving() && !any<obj_learn_col_obj>()) glideTo(pos + Vec2{320, 0}, 24);
}

obj_learn_col_obj::obj_learn_col_obj(const Picture& piece) {
  setPicture(piece);
  depth = kPieceDepth;
}

void obj_learn_col_obj::pressed() {
  if (busy || leaving) return;
  pickUp(kHeldPieceDepth);
}

void obj_learn_col_obj::leave() {
  leaving = true;
  md = false;
  mt_enable = false;
}

void obj_learn_col_obj::step() {
  if (leaving) {
    scale = both(std::max(0.f, scale.x - kLeavingStep));
    if (fadeOut(*this, kLeavingStep)) destroy();
    return;
  }
  obj_drag::step();
  if (md) destroyAll<obj_dragHand>();
}

void obj_learn_col_obj::dropped() {
  busy = true;
  depth = kPieceDepth;
  // A spare piece has no `point`, so it returns to `start` wherever it is dropped. The result is
  // kept for `pathEnd`, so the puzzle is solved on landing, not on release.
  isscore = point && distance(pos, *point) < kSnapDistance;
  isscore ? snd_dragSucc() : snd_dragFail();
  glideTo(isscore ? *point : start, 20);
}

void obj_learn_col_obj::pathEnd() {
  busy = false;
  if (isscore) onFitted();
}

void obj_learn_control::create() {
  obj_game_control::create();
  armHint();
  spawn<obj_background_tiled>(roomCentre(), sprite("spr_col_learn_bg_tile"));
  switch (Variant(shared().Change_col_learn)) {
    case Variant::Erase:
      report("type_chosen+erase");
      snd_qlfplay({nameLine()});
      card = spawn<obj_learn_kard>(roomCentre(), sprite("spr_col_kard_1"));
      // The cover takes the card's box when it is built, so the card has to be spawned first.
      cover = spawn<obj_learn_drawing>(kCoverPlace, *card);
      break;
    case Variant::Puzzle:
      report("type_chosen+drag_puzzle");
      snd_qlfplay({nameLine()});
      startPuzzle();
      break;
    default:
      spawn<obj_bg_learn>(roomCentre());
      report("type_chosen+baloon");
  }
}

void obj_learn_control::startPuzzle() {
  spawn<obj_learn_plashka>({roomSize().x - 114, 256});
  card = spawn<obj_learn_kard>(roomCentre(), sprite("spr_col_objkard"));
  std::array heights{100, 245, 400};
  shuffle(heights);
  for (int i = 0; i < std::ssize(heights); ++i) {
    spawn<obj_learn_col_obj>({900, heights[i]}, sprite(fmt::format("spr_col_obj_{}", i)));
  }
  missingPiece = first<obj_learn_col_obj>();
  missingPiece->point = kGaps.at(shared().current_color);
  missingPiece->onFitted = {this, &obj_learn_control::puzzleSolved};
}

void obj_learn_control::puzzleSolved() {
  card->setPicture(sprite("spr_col_kard"));
  card->play("action");
  snd_foxHappy();
  destroyAll<obj_dragHand>();
  // The fitted piece is part of the whole card now; the spare ones go.
  missingPiece->destroy();
  for (auto& piece : all<obj_learn_col_obj>()) piece.leave();
  for (auto& plate : all<obj_learn_plashka>()) plate.leave();
  puzzlePause.start(45_frames);
}

void obj_learn_control::endPuzzle() {
  reportMove(colourCategory(), "drag_puzzle");
  colNextLvl(Walk::Yes);
}

void obj_learn_control::hintDue() {
  ++help_cnt;
  // At most one of the two is set, since `create` starts one variant. The balloon has neither, so
  // its hint just counts and rearms.
  if (cover) cover->showStroke();
  if (missingPiece) showPuzzleMove();
  armHint();
}

void obj_learn_control::showPuzzleMove() {
  constexpr Vec2 kBelow{0, 40};
  constexpr float kSpeed = 10;
  const Vec2 from = missingPiece->pos;
  const Vec2 to = *missingPiece->point;

  auto& ghost = spawn<obj_learn_col_obj>(from, missingPiece->picture());
  ghost.mt_enable = false;
  ghost.alpha = 0.3f;
  ghost.tint = kBlack;
  ghost.glideTo(to, kSpeed);

  auto& hand = spawn<obj_dragHand>(from);
  // Runs 40 below the ghost, over the same distance at the same speed, so the two keep together.
  hand.follow(Path::line(from + kBelow, to + kBelow), kSpeed);
  hand.delobj = ghost;
}

}  // namespace brevik
