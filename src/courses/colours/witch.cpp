/*
 * Two movies are played here, each set up by a control object. In the intro the control pans two
 * screens sideways, the film's frame number tells backdrop and animals when to turn grey, and a
 * chain of spoken lines leads to the next level. In the outro one spread value, kept by the
 * backdrop, times the returning colour of both the valley and the friends.
 */
#include "courses/colours/witch.hpp"

#include "course/profiles.hpp"

namespace brevik {
namespace {

constexpr float kScreenWidth = 1024;
constexpr int kSpellFrame = 315;
constexpr int kRushFrame = 375;
constexpr int kByeFrame = 320;
constexpr Vec2 kSpellCentre{646, 420};  ///< from the picture's top left
constexpr Vec2 kCauldron{890, 365};

constexpr std::array<std::string_view, 3> kFriends{"chicken.", "frog.", "ladybug."};

/// Colour coming back from the cauldron: grey beyond a soft ring that grows from it, as far as `spread` of the screen.
Effect colourFromCauldron(float spread) {
  const float inner = kScreenWidth * spread;
  // The tiny addend keeps the ring's width above zero at spread 0. The shader gets that width, not
  // the outer radius: at spread 0.5, inner is 512, outer about 1177.6 and the width about 665.6.
  const float outer = 2.3f * inner + 0.0001f;
  return {&shd_colourCircle, {{"v_centr", kCauldron}, {"f_iradius", inner}, {"f_oradius", outer - inner}}};
}

void drawGreyed(Canvas& canvas, const Object& object, float amount) {
  const auto grey = canvas.use(shd_desaturate, {{"f_amount", amount}});
  object.drawSelf(canvas);
}

}  // namespace

void obj_col_intro_back::step() {
  if (sl_des) circle = approach(circle, 1.76f, des_spd);
}

void obj_col_intro_back::draw(Canvas& canvas) {
  if (!sl_des) return drawSelf(canvas);
  if (!drained) drained = Surface(both(kScreenWidth), 0.5f);
  {
    const auto target = canvas.into(drained);
    canvas.draw(sprite("spr_col_intro_circl"), kSpellCentre, {.scale = both(circle)});
  }
  // The mask is shifted to the picture's top left, so that the circle keeps its spot in the
  // picture while the layer is panned.
  const auto grey = canvas.use(masked(shd_greyMask, drained, pos - picture().origin()));
  drawSelf(canvas);
}

void obj_col_intro_animals::step() {
  if (des) desv = approach(desv, 1, 0.02f);
}

void obj_col_intro_animals::draw(Canvas& canvas) { drawGreyed(canvas, *this, desv); }

void obj_col_intro_mov::create() {
  play("witch");
  firstLine.start(72_frames);
}

void obj_col_intro_mov::step() {
  if (!playing("witch") || frame <= kSpellFrame) return;
  for (auto& back : all<obj_col_intro_back>()) {
    back.sl_des = true;
    // At 0.009 a step the circle would need about 176 steps from 0.18 to 1.76; the faster rate
    // shortens the rest.
    if (frame > kRushFrame) back.des_spd = 0.025f;
  }
  for (auto& animals : all<obj_col_intro_animals>()) {
    // This is reached on each step after the spell frame; without the exchange action_2 would
    // start over each time.
    if (!std::exchange(animals.des, true)) animals.play("action_2");
  }
}

// The end of "speak" matches neither branch: from there the story moves on when a spoken line
// ends, not when a clip does.
void obj_col_intro_mov::animationEnd(std::string_view ended) {
  if (ended == "witch") {
    play("speak");
    speakLine("colors/col1_witch", {this, [this] { play("idea"); }});
  } else if (ended == "idea") {
    play("speak");
    speakLine("colors/col1_apple", {this, &obj_col_intro_mov::invite});
  }
}

void obj_col_intro_mov::invite() { speakLine("colors/col1_learn", {this, &obj_col_intro_mov::finish}); }

void obj_col_intro_mov::finish() {
  holdLastFrame();
  shared().current_color = 0;
  colNextLvl();
}

void obj_col_intro_control::create() {
  ss_start();
  const Vec2 secondScreen = roomCentre() + Vec2{kScreenWidth, 0};
  spawn<obj_col_intro_back_2>(roomCentre());
  spawn<obj_col_intro_back>(secondScreen);
  spawn<obj_col_intro_mov>(secondScreen);
  spawn<obj_col_intro_animals>(secondScreen);
  snd("sfx_colours_intro");
  // Its own position serves as the pan offset, so it starts at zero. When the path ends at -1024,
  // the second screen has come to the centre.
  pos = {};
  follow(Path(std::vector<Path::Point>{{{0, 0}, 0.01f}, {{-900, 0}, 0.36f}, {{-kScreenWidth, 0}, 0.04f}}), 40);
}

void obj_col_intro_control::endStep() {
  for (auto& layer : all<PannedLayer>()) layer.pos.x = layer.start.x + pos.x;
}

void obj_col_outro_back2::step() {
  if (sl_des) spread = approach(spread, 1, 0.004f);
}

void obj_col_outro_back2::draw(Canvas& canvas) {
  const auto circle = canvas.use(colourFromCauldron(spread));
  drawSelf(canvas);
}

void obj_col_outro_back::draw(Canvas& canvas) { drawGreyed(canvas, *this, grey); }

void obj_col_outro_mov::create() {
  // One entry per slot, in the skeleton's order, because draw() looks each piece up by its slot
  // number.
  for (const auto& slot : skeleton()->data().slots) {
    friendSlots.push_back(
        std::ranges::any_of(kFriends, [&](std::string_view name) { return slot.name.starts_with(name); }));
  }
  speakLine("colors/col29_victory", {this, [this] { beforeThanks.start(20_frames); }});
}

void obj_col_outro_mov::step() {
  if (frame > kByeFrame && !std::exchange(saidBye, true)) speakLine("colors/bye_bye");
}

void obj_col_outro_mov::draw(Canvas& canvas) {
  // The friends lost their colour with the valley, and get it back as the colour from the cauldron reaches them; the
  // fox and the witch kept theirs.
  const auto* back = first<obj_col_outro_back2>();
  const Effect friendsColour = colourFromCauldron(back ? back->spread : 1);
  const auto& pieces = skeleton()->pose(frame).pieces;
  const Affine place = Affine::of(pos, scale, angle);
  const auto isFriend = [&](const Pose::Piece& piece) { return friendSlots.at(piece.slot); };
  // Neighbouring pieces of the same kind form one run, which keeps the drawing order and sets the
  // shader once per run: friend, friend, fox, friend makes three runs. drawRun moves the iterator
  // on.
  for (auto run = pieces.begin(); run != pieces.end();) {
    const bool friends = isFriend(*run);
    const auto end =
        std::find_if(run, pieces.end(), [&](const Pose::Piece& piece) { return isFriend(piece) != friends; });
    const auto drawRun = [&] {
      for (; run != end; ++run) {
        if (run->region) canvas.drawPiece(picture().art(), *run, place, tint, alpha);
      }
    };
    if (friends) {
      const auto grey = canvas.use(friendsColour);
      drawRun();
    } else {
      drawRun();
    }
  }
}

void obj_col_outro_mov::animationEnd(std::string_view) {
  holdLastFrame();
  if (std::exchange(over, true)) return;
  ums_new_send_event("clrs+final_video", "whole_watch", courseMinutes());
  auto_continue();
}

void obj_col_outro_control::create() {
  ss_start();
  spawn<obj_col_outro_back2>(roomCentre()).beforeSpread.start(144_frames);
  spawn<obj_col_outro_mov>(roomCentre());
  snd("sfx_colours_outro");
}

// Only progress below zero is raised to 0, so a child who is already further in Shapes keeps that
// progress.
void obj_col_outro_control::roomStart() {
  // The shapes open now, for a child who does not watch to the end.
  if (getLevelProgress_v(Course::Shapes) < 0) profile().set(progressKey(Course::Shapes), 0);
  saveProfile();
}

}  // namespace brevik
