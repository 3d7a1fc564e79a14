/*
 * Runs colouring by numbers as a cycle of pictures. The visit's object spawns a controller for
 * each picture, which lays out the cells, the board and the fox with the die. A tapped cell asks
 * the controller to paint it if its face matches the die. When a face has no open cells left the
 * fox cheers, and an event in its animation moves the die on. Once nothing is unpainted, the
 * controller fades the board and spawns the animal, whose animation's end makes the visit drop the
 * curtain and change the picture behind it.
 */
#include "courses/numbers/colouring.hpp"

#include "courses/numbers/voyage.hpp"

namespace brevik {
namespace {

// clang-format off
constexpr HiddenPicture kPictures[] = {
    {"spr_fish", "numbers/counting_minigame_8_3", "1423",
     {{{252, 27, 23}, {37, 114, 241}, {251, 212, 31}, {255, 118, 0}}},
     {"......22....",
      ".....22.....",
      "...33434.22.",
      ".132343422..",
      "..13343432..",
      ".133434322..",
      "...34343.22.",
      ".....22.....",
      "......22...."}},
    {"spr_whale", "numbers/counting_minigame_8_7", "2413",
     {{{108, 189, 255}, {6, 138, 246}, {0, 0, 0}, {255, 123, 121}}},
     {"...22.22....",
      "..2.22.2....",
      ".....2......",
      "....22......",
      "...11111..11",
      "..111111.11.",
      "..131111111.",
      ".114111111..",
      "222222222222"}},
    {"spr_turtle", "numbers/counting_minigame_8_5", "14235",
     {{{255, 118, 0}, {32, 154, 255}, {254, 208, 37}, {130, 222, 37}, {220, 148, 92}}},
     {"............",
      ".44..111....",
      ".242.1111...",
      ".44.11111...",
      "...4111111..",
      "..331111134.",
      "...3333333..",
      "....4...4...",
      "555555555555"}},
    {"spr_duck", "numbers/counting_minigame_8_4", "3142",
     {{{255, 118, 0}, {37, 114, 242}, {254, 214, 57}, {80, 80, 80}}},
     {"...33.......",
      "..343.......",
      ".11333......",
      "...33....3..",
      "...33111133.",
      "..33311133..",
      "...3331133..",
      "...333333...",
      "222222222222"}},
    {"spr_ship", "numbers/counting_minigame_8_6", "3412",
     {{{247, 176, 6}, {32, 154, 255}, {254, 24, 24}, {222, 222, 222}}},
     {".........344",
      "........3.44",
      ".......111..",
      "......111...",
      "..111333333.",
      "..13232323..",
      "...1333331..",
      "...111111...",
      "222222222222"}},
};
// clang-format on

constexpr auto kEvent = "dig+coloring";
constexpr auto kMusic = "track2";
// The honeycomb's first layout, 53 units a cell, leaves cells far too small for a small finger: it is drawn larger
// about its middle, as far as the room's width allows beside the fox.
constexpr float kBoardScale = 1.08f;
// Cell positions are worked out in the first layout's units, then scaled about this point.
constexpr Vec2 kFirstMiddle{622, 256};  ///< of the first layout's board
constexpr Vec2 kBoardOffset{118, 0};    ///< of the board's middle from the room's
constexpr Vec2 kCellPitch = Vec2{53, 45.5f} * kBoardScale;
constexpr Vec2 kOutOfSight{-50, 0};
constexpr float kFade = 0.009f;

}  // namespace

// The statistics have always had the turtle and the ship under each other's name.
std::string_view get_animal_name_numbers_rep5(int animal) {
  // Indexed like kPictures, so a new picture needs an entry here too; an index past the end
  // throws. The array is a temporary, but the returned view points at a literal, which outlives
  // it.
  return std::array{"fish", "whale", "ship", "duck", "turtle"}.at(animal);
}

void obj_dot_rep5::create() {
  setPicture(sprite("spr_hexagon"));
  depth = -130;
  // These boxes tile the board, where the hexagons' own would overlap.
  maskBox = Rect::around({}, kCellPitch);
  // Blank cells get no mark. No picture's die has a face 0, so a tap on one is refused.
  if (face == 0) {
    alpha = 0.5f;
  } else {
    mark = sprite(fmt::format("spr_num_{}", face));
  }
}

void obj_dot_rep5::pressed() {
  if (sheet && !busy && face == sheet->face()) return sheet->paint(*this);
  snd("colouring_refuse");
}

void obj_dot_rep5::draw(Canvas& canvas) {
  drawSelf(canvas);
  // Only the cells to be painted now show their number, and none do while the die is being
  // changed.
  if (sheet && sheet->marks && !busy && face == sheet->face()) canvas.draw(mark, pos);
}

void obj_fox_cube_rep5::create() {
  setPicture(sprite("spr_fox"));
  setSkin(std::to_string(sheet->face()));
  setMix("happy_1_3_cube", "idle_2_cube", 0.3f);
  depth = -130;
  instruct();
}

void obj_fox_cube_rep5::instruct() {
  bbusy = true;
  // Cleared before the line is queued, since with voices off the callback sets it at once.
  spoken = false;
  play("speak_1_1_cube");
  snd_qlfplay({"numbers/counting_minigame_8_1"}, {this, [this] { spoken = true; }});
}

void obj_fox_cube_rep5::step() {
  // Waits for both the end of the line and the open mouth, whichever comes last, so a line that
  // ends early doesn't cut the opening short.
  if (!spoken || !playing("speak_1_2_cube")) return;
  play("speak_1_3_cube");
  bbusy = false;
}

void obj_fox_cube_rep5::pressed() {
  if (!bbusy) instruct();
}

void obj_fox_cube_rep5::cheer() {
  bbusy = true;
  play("happy_1_1_cube");
}

void obj_fox_cube_rep5::animationEvent(std::string_view) {
  // The sheet must move on first, because the skin is read from its new face.
  sheet->dieLanded();
  setSkin(std::to_string(sheet->face()));
}

void obj_fox_cube_rep5::animationEnd(std::string_view ended) {
  if (ended == "speak_1_1_cube") return play("speak_1_2_cube");
  if (ended == "speak_1_3_cube") return play("idle_cube");
  if (ended == "happy_1_1_cube") return play("happy_1_2_cube");
  if (ended == "happy_1_2_cube") return play("happy_1_3_cube");
  if (ended == "happy_1_3_cube") {
    // After the last colour there is no throw. The fox stays in idle_2_cube with bbusy still set,
    // so it takes no more taps.
    if (busy) return play("idle_2_cube");
    play("up_cube");
    snd("colouring_die");
  } else if (ended == "up_cube") {
    play("idle_cube");
    bbusy = false;
    // The numbers come back only now, when the new face is up.
    sheet->marks = true;
  }
}

void obj_animal_rep5::create() {
  snd_foxHappy();
  setPicture(sprite(subject.revealed));
  play("action");
  depth = -119;
  snd_qlfplay({subject.line});
}

void obj_animal_rep5::animationEnd(std::string_view) {
  holdLastFrame();
  if (auto* visit = first<obj_precontrol_rep5>()) visit->pictureShown();
}

void obj_nextbtn_rep5::activate() {
  mt_enable = false;
  ums_new_send_event(kEvent, "tap_next", courseMinutes());
  colNextLvl();
}

// The reference points into the constant table, so the animal can share it without a copy.
obj_control_numbers_repeat5::obj_control_numbers_repeat5(int picture) : animal(picture), hidden(kPictures[picture]) {}

void obj_control_numbers_repeat5::create() {
  obj_game_control::create();
  armHint();
  const Vec2 centre = roomCentre();
  spawn<obj_bg_rep5>(centre);
  spawn<obj_fg_rep5>(centre);
  fox = spawn<obj_fox_cube_rep5>({100, centre.y + 110}, *this);
  board = spawn<obj_ram_i_setka>(centre + kBoardOffset);
  const int columns = int(hidden.rows[0].size());
  // Cells are numbered row by row, twelve to a row, and odd rows shift by 26, about half a cell.
  // In the fish, number 17 is row 1, column 5, a "2": its first place is (609, 118.5), which is 13
  // left of and 137.5 above the old middle, and both distances grow by 1.08.
  for (int number = 0; number < columns * int(hidden.rows.size()); ++number) {
    const int row = number / columns;
    const int column = number % columns;
    const char sign = hidden.rows[row][column];
    const Vec2 first = Vec2{318 + 26 * (row % 2), 73} + Vec2{53, 45.5f} * Vec2{column, row};
    const Vec2 at = centre + kBoardOffset + (first - kFirstMiddle) * kBoardScale;
    spawn<obj_dot_rep5>(at, *this, number, sign == '.' ? 0 : sign - '0');
    if (sign != '.') ++unpainted;
  }
}

// Serves both as the hint's target and as the test that a colour is finished.
obj_dot_rep5* obj_control_numbers_repeat5::openCell() const {
  return first<obj_dot_rep5>([this](const obj_dot_rep5& cell) { return !cell.busy && cell.face == face(); });
}

void obj_control_numbers_repeat5::report(std::string_view moment) const {
  ums_new_send_event(kEvent, fmt::format("<{}>_<{}>_{}", get_animal_name_numbers_rep5(animal), face(), moment),
                     courseMinutes());
}

void obj_control_numbers_repeat5::paint(obj_dot_rep5& cell) {
  if (!std::exchange(dot_cnt, true)) report("first");
  armHint();
  destroyAll<obj_tapHand>();
  snd("colouring_paint");
  // Colours go by face, not by the order of throws. The whale's die starts with 2, which takes its
  // second colour.
  cell.tint = hidden.colours[cell.face - 1];
  cell.busy = true;
  --unpainted;
  // Passes only for the last cell of a face, so what follows runs once a colour.
  if (openCell()) return;

  snd(fmt::format("gc_drag_success_{}", randomInt(1, 4)));
  // The flag belongs to the visit and not to this picture, so the hint count is sent once, after
  // the first finished colour.
  if (auto* visit = first<obj_precontrol_rep5>(); visit && !std::exchange(visit->flag, true)) {
    ums_new_send_event(kEvent, "first_image_hint_num", help_cnt);
  }
  // Sent before the cheer, while face() still gives the finished colour.
  report("last");
  dot_cnt = false;
  marks = false;
  fox->cheer();
}

// Stops at the last face, which keeps face() inside the string: with "1423" the index goes no
// higher than 3.
void obj_control_numbers_repeat5::dieLanded() { curcolor = std::min(curcolor + 1, hidden.faces.size() - 1); }

void obj_control_numbers_repeat5::hintDue() {
  armHint();
  ++help_cnt;
  const auto* cell = openCell();
  // No cell is open while the die still shows a finished face, and then the hand is spawned
  // hidden.
  spawn<obj_tapHand>(cell ? cell->pos : kOutOfSight).visible = cell != nullptr;
}

void obj_control_numbers_repeat5::step() {
  if (busy || unpainted > 0) return;
  // Set from the first step after the last cell, to reach the fox before its cheer ends.
  fox->busy = true;
  for (auto& cell : all<obj_dot_rep5>()) {
    if (fadeOut(cell, kFade)) cell.destroy();
  }
  if (!std::exchange(pre_busy, true)) snd_qlfplay({"numbers/counting_minigame_8_2"});
  // The cells fade ahead of this, since once the board is gone busy ends the work here and they
  // would get no further steps.
  if (!fadeOut(*board, kFade)) return;
  spawn<obj_animal_rep5>(roomCentre(), hidden);
  board.destroy();
  busy = true;
}

void obj_precontrol_rep5::create() {
  spawn<obj_control_numbers_repeat5>(kOutOfSight, cnt);
  if (shared().sound) playDirectly(kMusic, {.loop = true, .priority = 10});
}

void obj_precontrol_rep5::roomEnd() { mixer().stop(kMusic); }

void obj_precontrol_rep5::pictureShown() {
  // Comes with the second picture. nextPicture doesn't destroy it, so it stays over the pictures
  // that follow.
  if (cnt == 1 && !goalReached()) spawn<obj_nextbtn_rep5>({970, view().bottom - 60}).depth = -10000;
  dropCurtain();
  behindCurtain.start(20_frames);
}

// The old objects go by type, so the new controller must be spawned after them, or its own cells
// would be swept away too. The count wraps from 4 to 0.
void obj_precontrol_rep5::nextPicture() {
  cnt = (cnt + 1) % int(std::size(kPictures));
  destroyAll<obj_dot_rep5, obj_ram_i_setka, obj_animal_rep5, obj_bg_rep5, obj_control_numbers_repeat5, obj_fg_rep5,
             obj_fox_cube_rep5>();
  spawn<obj_control_numbers_repeat5>(kOutOfSight, cnt);
}

}  // namespace brevik
