/*
 * Presents the shape named in `shared().current_shapes`, which the child then taps to end the
 * level. The fox's first line leads to `countSide`, which calls itself again through the end of
 * each spoken number until the sides run out; a shape without sides skips this. Both ways end in
 * `presented`, which starts the hints. The figure's animations follow one another by name.
 */
#include "courses/shapes/count_sides.hpp"

namespace brevik {
namespace {

constexpr Vec2 kTeacherPlace{180, 460};
constexpr std::array kNumberWords{"one", "two", "three", "four", "five", "six"};

// Zero stands for a shape with no sides to count, and sends the level straight to `presented`.
int sidesOf(std::string_view shape) {
  if (isOneOf(shape, "square", "rectangle", "rhombus")) return 4;
  return shape == "triangle" ? 3 : shape == "comb" ? 6 : 0;
}

std::string presentation() { return "action_" + shared().current_shapes; }

}  // namespace

void shape_cons1::create() {
  setPicture(sprite("spr_shapes_figure"));
  anim_set(*this, "action", shared().current_shapes);
  scale = both(0.85f);
  snd_itemAppear();
}

void shape_cons1::pressed() {
  // The level ends in this frame, and its sound session with it; the answer to the tap must outlast both.
  snd(fmt::format("gc_tap_correct_{}", randomInt(1, 4)), {.useSS = false});
  frameSpeed = 1;
  colNextLvl();
}

void shape_cons1::animationEnd(std::string_view ended) {
  constexpr std::string_view kStart = "start";
  if (ended == "action") {
    // A shape with sides rests here until `countSide` moves it on; the others go directly to their
    // presentation.
    play(hasSides ? "idle_1" : presentation());
  } else if (ended == presentation()) {
    play("idle");
  } else if (ended.ends_with(kStart)) {
    // Swaps the ending, so "shapes_square_2_start" goes on to "shapes_square_2_idle".
    play(fmt::format("{}idle", ended.substr(0, ended.size() - kStart.size())));
  }
}

void obj_shapes_fox::animationEnd(std::string_view ended) {
  ShapesFox::animationEnd(ended);
  if (ended == "speak_3_1") play("speak_3_2");
}

void obj_control_shapes_cons1::create() {
  setUp<obj_shapes_fox>("tile_cons1", kTeacherPlace);
  voiceFirst = false;
  count = sidesOf(shared().current_shapes);
  figure = spawn<shape_cons1>(roomCentre() + Vec2{100, 0}, count > 0);
  foxSpeak({shapeLine("_1")},
           {this, count > 0 ? &obj_control_shapes_cons1::countSide : &obj_control_shapes_cons1::presented});
}

void obj_control_shapes_cons1::countSide() {
  // Counts up before the test: a triangle gets numbers on calls 1 to 3, and the fourth closes the
  // counting. `cnn` thus stays within the six number words below.
  if (++cnn > count) {
    foxSpeak({shapeLine("_2")}, {this, &obj_control_shapes_cons1::presented});
    figure->play(presentation());
    // The slower speed lasts until the tap sets it back to 1.
    figure->frameSpeed = 0.85f;
    return;
  }
  figure->play(fmt::format("shapes_{}_{}_start", shared().current_shapes, cnn));
  if (cnn == 1) cha->play("speak_3_1");
  snd_qlfplay({fmt::format("shapes/shapes_{}", kNumberWords[cnn - 1])}, {this, &obj_control_shapes_cons1::countSide});
}

void obj_control_shapes_cons1::presented() {
  startHints();
  figure->play("idle");
}

}  // namespace brevik
