#include "courses/colours/frame.hpp"

namespace brevik {
namespace {

// Plain desaturation would leave black, white and grey things as they are, so this one washes them out as well.
// `f_tone` is the colour washed towards, and in its fourth place how far: less keeps more of the drawing's shading.
const Shader shd_unpainted{"shd_unpainted", R"(
uniform float f_amount;
uniform vec4 f_tone;
void main() {
  vec4 c = BASE * v_color;
  vec3 pale = mix(vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), f_tone.rgb * c.a, f_tone.a);
  gl_FragColor = vec4(mix(c.rgb, pale, f_amount), c.a);
})"};

}  // namespace

std::string colourCategory(std::string_view activity) {
  return fmt::format("clrs+{}<{}>", activity, getColor(shared().current_color));
}

std::vector<int> newestColoursFirst() {
  auto order = irandom_arr(7, 10, 4);
  for (const int colour : irandom_arr(0, 6, 7)) order.push_back(colour);
  return order;
}

void drawUnpainted(Canvas& canvas, const Object& thing, int colour, float amount, Vec2 shift) {
  // The thing's own paint washes to one pale body grey, whatever its colour, and keeps most of its shading about it:
  // so a yellow sun neither melts into the sky nor a blue whale into the sea. Grey things wash to a warm cream,
  // which a child can tell from the grey that comes back. Black things keep less, or their grey highlights,
  // lifted above a pale body, would turn them white.
  struct Wash {
    std::array<float, 3> body;
    float shadingKept;
  };
  constexpr Wash kPale{{0.76f, 0.76f, 0.76f}, 0.85f};
  constexpr Wash kCream{{0.96f, 0.91f, 0.81f}, 0.85f};
  constexpr Wash kSoot{{0.64f, 0.64f, 0.64f}, 0.4f};
  const std::string name = getColor(colour);
  const Color paint = getColorVal(name).value_or(kWhite);
  const float paintGrey = (0.3f * paint.r + 0.59f * paint.g + 0.11f * paint.b) / 255;
  const Wash& wash = name == "gray" ? kCream : name == "black" ? kSoot : kPale;
  // The shader mixes the drawing's grey with this tone; the tone is whatever puts the paint itself on the body grey.
  const float kept = wash.shadingKept;
  const auto tone = [&](float target) { return (target - kept * paintGrey) / (1 - kept); };
  const Rect mix{tone(wash.body[0]), tone(wash.body[1]), tone(wash.body[2]), 1 - kept};
  const auto pale = canvas.use(shd_unpainted, {{"f_amount", amount}, {"f_tone", mix}});
  thing.drawSelf(canvas, thing.pos + shift, thing.look());
}

void ColoursFox::rejoice(int odds) {
  if (randomInt(1, odds) > 1) return praise();
  cheer(Cheer::Hop);
  snd_foxHappy();
  speakLine("common/insp_laugh");
}

void ColoursGame::hintDue() {
  if (wantsHint() && (++repeatedCount <= spokenHints || !spokenHints)) {
    foxSpeak(instruction(), {this, &ColoursGame::showHand});
    return;
  }
  // No hint is spoken, so the next press has none to cut.
  fox->col_fox_help = false;
  if (!wantsHint()) return;
  if (fox->speaking()) return armHint();
  fox->returnToAnim = fox->animation();
  fox->cheer(LevelFox::Cheer::Dance);
}

void ColoursGame::foxTapped() {
  if (!foxListens()) return;
  stopHint();
  instruct();
}

void Fade::step() { fadeInOrAway(object, leaving, 0.1f, 0.1f); }

void ColoursDrag::pressed() {
  if (hit || md || moving() || fade.leaving) return;
  snd(kPickUpSound);
  game.stopHint();
  obj_drag::pressed();
  pickedUp();
}

void ColoursDrag::step() {
  obj_drag::step();
  fade.step();
}

void ColoursDrag::turnDown(float speed) {
  turnBack(*this, speed);
  random_mistake();
}

void Wobble::step() {
  if (!progress.running()) return;
  progress.step();
  const float swing = (std::sin(4 * kPi * progress.value()) + 1) / 2;
  const float least = mix(0.74f, 1, progress.value());
  object.scale = Vec2{mix(least, 1 / least, swing), mix(1 / least, least, swing)} * full;
}

void ColoursNext::activate() {
  mt_enable = false;
  // A push button's release switches every target on again, this one too.
  if (std::exchange(used, true)) return;
  reportLevelEnd(category, divisor);
  endLevel();
}

void FilledTileBack::draw(Canvas& canvas) {
  canvas.fill(fill);
  canvas.drawTiled(picture(), pos);
}

}  // namespace brevik
