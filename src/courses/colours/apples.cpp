#include "courses/colours/apples.hpp"

namespace brevik {
namespace {

using Apple = obj_col_rpt9_apple;

/// For the first, second and third animal, and for all later ones.
const std::array<std::vector<Vec2>, 4> kAppleLayouts{{
    {{803, 158}},
    {{735, 222}, {867, 113}},
    {{718, 229}, {804, 125}, {907, 223}},
    {{722, 104}, {699, 269}, {806, 187}, {893, 100}, {910, 271}},
}};
constexpr Rect kCrown{586, 62, 936, 360};
constexpr int kAnimalsToGoal = 3;
constexpr float kWalkingSpeed = 10;
constexpr float kReach = 110;
constexpr float kAppleDepth = -5;
/// An animal at the top of the road is far away, and grows as it comes down.
constexpr float kFarSize = 0.7f;
constexpr float kShadowSize = 0.8f;
/// An apple shrinks to this on its way into a mouth, so that it reads as a bite and not a mask.
constexpr float kBiteSize = 0.5f;
/// A grey animal thinks of the apple of its own colour, in a cloud above its head, so that the child sees the match.
constexpr Vec2 kWishAbove{-120, -290};
constexpr float kWishSize = 1;
/// The cloud and its puffs, as drawn below, grown to hold a whole apple.
constexpr float kWishCloudSize = 1.35f;
constexpr Color kWishCloudColour{238, 244, 250};
/// A soft rim, so that the cloud stands off the pale sky.
constexpr Color kWishCloudRim{176, 204, 228};
constexpr float kWishRimWidth = 4;
constexpr float kWishGrowth = 1 / 6.f;
constexpr std::array<std::pair<Vec2, float>, 5> kWishCloud{
    {{{0, 2}, 52}, {{-44, 14}, 36}, {{44, 14}, 36}, {{-22, -26}, 38}, {{26, -28}, 34}}};
/// The little puffs that lead from the head up to the cloud.
constexpr std::array<std::pair<Vec2, float>, 2> kWishPuffs{{{{52, 62}, 13}, {{74, 86}, 8}}};
/// Where the bush stands on the road. A newcomer walks behind it from the hilltop and is first seen as it steps out on
/// its right, clear of the fox.
constexpr Vec2 kBushAt{100, 330};
constexpr float kBehindBush = 0.55f;
/// While the fox announces them, the bush that they will pass shakes now and then and lets a few leaves fly.
constexpr Frames kRustlePause = 24_frames;
constexpr int kRustleLeaves = 2;
constexpr Vec2 kBushTop{-40, -250};
/// The first animal stands this far behind the bush, and rises this far above it when it peeks.
constexpr Vec2 kPeekFrom{170, 290};
constexpr float kPeekHeight = 165;
constexpr float kPeekSize = 0.7f;
constexpr float kPeekPace = 0.06f;

/// From -1 to 1, and most often near 0.
float bellCurve() { return (randomReal(-1, 1) + randomReal(-1, 1) + randomReal(-1, 1)) / 3; }

}  // namespace

void obj_col_rpt9_char::create() {
  makeSound("enter");
  setPicture(getColChars(getColor(col_i)));
  play("walk_2");
  Path downhill({{{-100, 190}}, {{0, 215}}, {{154, 262}}, {{261, 343}}, {{366, 435}}, {{464, 470}, 0.5f}},
                Path::Shape::Smooth);
  // Its last step ends as it arrives.
  frame = float(frameCount() - 1 - int(downhill.length() / kWalkingSpeed) % frameCount());
  follow(std::move(downhill), kWalkingSpeed);
  scale = both(kFarSize);
  depth = kBehindBush;
}

void obj_col_rpt9_char::draw(Canvas& canvas) {
  canvas.draw(sprite("spr_col_fox_shadow"), pos, {.scale = scale * kShadowSize, .alpha = alpha});
  drawUnpainted(canvas, *this, col_i, de_col);
  drawWish(canvas);
}

void obj_col_rpt9_char::drawWish(Canvas& canvas) const {
  if (wish <= 0) return;
  const float grown = ease(Ease::Overshoot, wish);
  const Vec2 centre = pos + kWishAbove;
  for (const auto& [colour, rim] : {std::pair{kWishCloudRim, kWishRimWidth}, {kWishCloudColour, 0.f}}) {
    const float size = kWishCloudSize * grown;
    for (const auto& [at, radius] : kWishPuffs) canvas.circle(centre + at * size, radius * size + rim, colour, wish);
    for (const auto& [at, radius] : kWishCloud) canvas.circle(centre + at * size, radius * size + rim, colour, wish);
  }
  canvas.draw(sprite("spr_col_rpt9_apl_" + getColor(col_i)), centre, {.scale = both(kWishSize * grown), .alpha = wish});
}

SoundId obj_col_rpt9_char::makeSound(std::string_view occasion, SoundOptions how) const {
  return snd(fmt::format("gc_animal_{}_{}", occasion, col_i + 1), how);
}

Vec2 obj_col_rpt9_char::mouth() const {
  Vec2 at = pos;
  if (!skeleton()) return at;
  const SkeletonData& parts = skeleton()->data();
  for (const auto& slot : parts.slots) {
    if (slot.name.starts_with("mouth")) at = bonePosition(parts.bones[slot.bone].name);
  }
  return at - Vec2{0, 15};
}

void obj_col_rpt9_char::eat() {
  mixer().stop(hung_snd);
  play("eat");
  colorf = true;
  speakLine("colors/rep9_nom");
  snd(fmt::format("gc_animal_eat_{}", randomInt(1, 4)));
}

void obj_col_rpt9_char::step() {
  if (colorf) de_col = approach(de_col, 0, 0.05f);
  // The thought comes up once it stands hungry, and goes as soon as it has its apple.
  wish = approach(wish, !moving() && !colorf ? 1 : 0, colorf ? 2 * kWishGrowth : kWishGrowth);
  if (moving() && !colorf) scale = both(mix(kFarSize, 1, pathPosition()));
}

void obj_col_rpt9_char::pathEnd() {
  scale = both(1);
  depth = 0;
  if (colorf) {
    destroy();
    return level.animalGone();
  }
  play("hungry");
  hung_snd = makeSound("hungry", {.loop = true});
}

void obj_col_rpt9_char::animationEnd(std::string_view ended) {
  if (ended == "no") {
    play("hungry");
  } else if (ended == "eat") {
    play("action_3");
    makeSound("exit");
  } else if (ended == "action_3") {
    walkOff();
  }
}

void obj_col_rpt9_char::walkOff() {
  depth = -10;
  play("walk");
  follow(Path({{pos}, {pos + Vec2{100, 15}}, {pos + Vec2{750, 25}}}, Path::Shape::Smooth), kWalkingSpeed);
  foxSpeak({fmt::format("colors/{}_{}", russianViolet(col_i), getColorItems_ns(getColor(col_i))[0])});
}

void obj_col_rpt9_bush::step() {
  shake = rustling ? shake + 0.5f : 0;
  angle = rustling ? 2.5f * std::sin(shake) * std::max(0.f, std::sin(shake / 6)) : 0;
}

obj_col_rpt9_peek::obj_col_rpt9_peek(int colour) : col(colour) {
  setPicture(getColChars(getColor(colour)));
  play("idle");
  scale = both(kPeekSize);
  depth = 0.6f;  // behind the bush
}

void obj_col_rpt9_peek::step() {
  if (peek == 0) hidden = pos;
  // Up, a look around, and down again; then a pause before the next peek.
  peek += kPeekPace;
  const float up = std::clamp(1.6f * std::sin(peek), 0.f, 1.f);
  pos = hidden - Vec2{0, kPeekHeight * ease(Ease::InOut, up)};
}

void obj_col_rpt9_peek::draw(Canvas& canvas) { drawUnpainted(canvas, *this, col, 1); }

obj_col_rpt9_apple::obj_col_rpt9_apple(obj_control_col_rpt9& of, int colour, bool right)
    : ColoursDrag(of), color(colour), valid(right), level(of) {
  setPicture(sprite("spr_col_rpt9_apl_" + getColor(colour)));
  depth = kAppleDepth;
}

void obj_col_rpt9_apple::pickedUp() {
  for (auto& apple : all<Apple>()) apple.depth = apple.md ? kAppleDepth - 1 : kAppleDepth;
}

void obj_col_rpt9_apple::step() {
  ColoursDrag::step();
  if (md && pos != start && std::exchange(spray, false)) level.shakeLeaves(pos);
  if (hit) {
    // Into the mouth, and smaller with every bite.
    scale = both(fade.leaving ? kBiteSize * alpha : mix(1, kBiteSize, moving() ? pathPosition() : 1));
  } else if (!fade.leaving) {
    // A new apple swells on its branch, a little past its size and back.
    scale = both(alpha < 1 ? 0.4f + 0.6f * alpha + 0.2f * std::sin(kPi * alpha) : 1);
  }
}

void obj_col_rpt9_apple::dropped() {
  auto& animal = level.animal;
  const bool offered = animal && animal->waiting() && distance(pos, animal->mouth()) <= kReach;
  hit = offered && valid;
  if (hit) {
    snd_dragSucc();
    level.countApple();
    setTouchable<Apple>(false);
    return glideTo(animal->mouth(), 12);
  }
  turnBack(*this, 22);
  if (!offered) return;
  random_mistake(true);
  animal->play("no");
}

void obj_col_rpt9_apple::pathEnd() {
  depth = kAppleDepth;
  spray = true;
  if (!hit) return level.armHint();
  fade.out();
  level.animal->eat();
}

void obj_control_col_rpt9::create() {
  ColoursGame::create();
  spawn<obj_col_rpt9_back>(roomCentre());
  bush = spawn<obj_col_rpt9_bush>(kBushAt);
  addFox<obj_col_rpt9_fox>().depth = -1;
  foxSpeak({"colors/rep9_apples", "colors/rep9_feed"}, {this, &obj_control_col_rpt9::callAnimal});
  cols = newestColoursFirst();
  spawn<obj_col_rpt9_peek>(kPeekFrom, cols[col_ind]);
  leaves = spawn<ParticleSystem>();
  leaves->depth = -99;
  const Picture leaf = builtinSprite("spr_apple_leaf");
  fallingLeaf = particleType({.picture = leaf,
                              .frame = ParticleType::Frame::Random,
                              .speed = {3},
                              .direction = {180, 180, 0, 12},
                              .orientation = {0, 359, 1, 20},
                              .gravity = 0.01f,
                              .life = {150},
                              .alphas = {1, 1, 1, 1, 0}});
  flyingLeaf = particleType({.picture = leaf,
                             .frame = ParticleType::Frame::Random,
                             .speed = {5, 8},
                             .direction = {0, 359},
                             .turnsWithMotion = true,
                             .gravity = 0.1f,
                             .life = {300},
                             // A puff about the branch that is gone within a second and a half, not a drizzle.
                             .alphas = {1, 0, 0, 0, 0, 0, 0}});
  leafFall.start(90_frames);
  bushRustle.start(6_frames);
}

void obj_control_col_rpt9::rustle() {
  if (!bush || !bush->rustling) return;
  bushRustle.start(kRustlePause);
  leaves->burst(flyingLeaf, Rect::at(kBushAt + kBushTop, {40, 20}), kRustleLeaves);
}

void obj_control_col_rpt9::dropLeaf() {
  leafFall.start(90_frames);
  leaves->burst(fallingLeaf, kCrown.centre() + polar(bellCurve(), randomReal(0, 360)) * kCrown.size() / 2);
}

void obj_control_col_rpt9::shakeLeaves(Vec2 at) {
  leaves->depth = -1;
  leaves->burst(flyingLeaf, Rect::at(at, {10, 10}), 20);
  snd("sfx_col_rep9");
}

void obj_control_col_rpt9::callAnimal() {
  if (bush) bush->rustling = false;
  destroyAll<obj_col_rpt9_peek>();
  const int colour = cols[col_ind];
  animal = spawn<obj_col_rpt9_char>({-100, 180}, *this, colour);
  const auto& spots = kAppleLayouts[std::min(itr_cnt, int(kAppleLayouts.size()) - 1)];
  auto spot = spots.begin();
  for (const int apple : irandom_arr_inc(0, kColourCount - 1, int(spots.size()), colour)) {
    spawn<Apple>(*spot++, *this, apple, apple == colour);
  }
  armHint();
  snd_itemAppear();
}

void obj_control_col_rpt9::countApple() {
  ++loop_cnt;
  if (++kill == 1) random_insp();
  if (kill <= kAnimalsToGoal) reportMove("clrs+feed_animals", fmt::format("feed_item_<{}>", kill));
  help_cnt = 0;
}

void obj_control_col_rpt9::animalGone() {
  fadeAway<Apple>();
  if (col_ind + 1 >= kAnimalsToGoal && !goalReached()) {
    fox->rejoice(3);
    return celebration.start(36_frames);
  }
  if (++col_ind == kColourCount) {
    shuffle(cols);
    col_ind = 0;
  }
  ++itr_cnt;
  callAnimal();
}

void obj_control_col_rpt9::awaitMove() {
  armHint();
  setTouchable<Apple>(any<Apple>([](const Apple& apple) { return apple.valid && !apple.hit; }));
}

void obj_control_col_rpt9::showHand() {
  ++help_cnt;
  awaitMove();
  Apple* apple = first<Apple>([](const Apple& one) { return one.valid && !one.hit; });
  if (!animal || !animal->waiting() || !apple) return;
  if (const auto hand = showDragHand(*apple, animal->mouth(), handMakesMove())) hand->depth = -100;
}

}  // namespace brevik
