#include "courses/colours/blotch.hpp"

namespace brevik {
namespace {

constexpr Vec2 kPainterPlace{220, 460};
constexpr Vec2 kBlotchPlace{665, 249};
constexpr Color kRimAroundWhite{170, 170, 170};
/// Before it is named, white paint has only a fine grey edge on the pale wall.
constexpr Color kEdgeOfWhite{196, 200, 204};
/// Paint this dark takes a soft glow toward its middle, as no shade shows on it.
constexpr float kDarkPaint = 40;
/// A grey iron pail for grey paint, which would not show in the pale tin.
constexpr Color kDarkTin{120, 124, 130};
/// The brush is in the fox's paw, and not in the pot, from when it has grown there until it has shrunk away.
constexpr float kBrushGrown = 3;
constexpr float kBrushShrunk1 = 68;
constexpr float kBrushShrunk3 = 32;
/// Where the paint's soft shadow falls on the floor, from the blotch's middle, and its size there.
constexpr Vec2 kShadowBelow{0, 178};
constexpr Vec2 kShadowScale{2.1f, 1.5f};
constexpr float kWalkingSpeed = 10;
/// The pot stands on the floor between the painter and the wall it paints, clear of its swinging brush.
constexpr Vec2 kPotPlace{410, 376};
constexpr float kPotDepth = 5;

std::string nameLine() { return "colors/col_" + colored(shared().current_color); }
Lines instruction() { return {nameLine() + "_tap"}; }

}  // namespace

void obj_col_blotch::create() {
  setPicture(sprite("spr_col_blotch"));
  tint = getColorVal(getColor(shared().current_color)).value_or(kWhite);
  depth = 1;
  show.start(2_frames);
}

void obj_col_blotch::pressed() {
  if (show.running() || std::exchange(busy, true)) return;
  setTouchable<obj_col_fox>(false);
  snd_tapCorrect();
  for (auto& level : all<obj_game_control>()) level.stopHint();
  blink.start();
  ums_new_send_event("introduce_color+" + getColor(shared().current_color), "tap_color", courseMinutes());
}

void obj_col_blotch::step() {
  if (!blink.step()) return;
  sel = true;
  speakLine(nameLine(), {this, &obj_col_blotch::nameSaid});
}

void obj_col_blotch::nameSaid() {
  busy = false;
  onNamed();
}

void obj_col_blotch::draw(Canvas& canvas) {
  shadowAlpha = approach(shadowAlpha, alpha, 0.08f);
  canvas.draw(sprite("spr_col_fox_shadow"), pos + kShadowBelow,
              {.scale = Vec2{kShadowScale.x * scale.x, kShadowScale.y * scale.y}, .alpha = shadowAlpha});
  if (sel) {
    const auto flat = canvas.use(shd_colf);
    const Color rim = tint == kWhite ? kRimAroundWhite : kWhite;
    canvas.draw(sprite("spr_col_blotch_s"), pos, {.scale = scale, .angle = angle, .tint = rim, .alpha = alpha});
  } else if (tint == kWhite) {
    const auto flat = canvas.use(shd_colf);
    canvas.draw(sprite("spr_col_blotch_edge"), pos,
                {.scale = scale, .angle = angle, .tint = kEdgeOfWhite, .alpha = alpha});
  }
  drawSelf(canvas);
  if (0.3f * tint.r + 0.59f * tint.g + 0.11f * tint.b < kDarkPaint) {
    canvas.draw(sprite("spr_col_blotch_lift"), pos, {.scale = scale, .angle = angle, .alpha = alpha});
  }
  // The paint's own shade, gloss and soft shadow on the wall, which set even white paint apart from the pale room.
  canvas.draw(sprite("spr_col_blotch_ov"), pos, {.scale = scale, .angle = angle, .alpha = alpha});
}

void obj_col_fox::create() {
  ColoursFox::create();
  anim_set(*this, "brush_1", getColor_s(shared().current_color));
  paintSound.start(1_frames);
}

void obj_col_fox::leave() {
  // Nothing that it was still saying may take the brush out of its paw.
  destroyAll<VoiceQueue>();
  play("brush_3");
  snd("snd_paint_end");
}

void obj_col_fox::animationEnd(std::string_view ended) {
  ColoursFox::animationEnd(ended);
  if (ended == "brush_1") {
    play("idle");
    onPainted();
  } else if (ended == "brush_3") {
    play("walk");
    glideTo(kFoxPlace, kWalkingSpeed);
  }
}

void obj_col_paint_pot::create() {
  depth = kPotDepth;
  paint = getColorVal(getColor(shared().current_color)).value_or(kWhite);
}

void obj_col_paint_pot::draw(Canvas& canvas) {
  canvas.draw(sprite("spr_col_paint_pot"), pos,
              {.tint = getColor(shared().current_color) == "gray" ? kDarkTin : kWhite});
  canvas.draw(sprite("spr_col_pot_paint"), pos, {.tint = paint});
  const auto held = [this](std::string_view clip, float until) {
    return painter->animation() == clip && painter->frame >= kBrushGrown && painter->frame < until;
  };
  const bool brushInPaw = painter && (held("brush_1", kBrushShrunk1) || held("brush_3", kBrushShrunk3));
  if (!brushInPaw) canvas.draw(sprite("spr_col_pot_brush"), pos);
}

void obj_col_learn_next::endLevel() {
  destroyAll<obj_col_blotch, obj_tapHand>();
  for (auto& fox : all<obj_col_fox>()) fox.leave();
}

void obj_col_learn_control::create() {
  obj_game_control::create();
  spawn<obj_background_tiled>(roomCentre(), sprite("spr_col_learn_bg_tile"));
  fox = spawn<obj_col_fox>(kPainterPlace);
  spawn<obj_col_paint_pot>(kPotPlace, fox);
  fox->onPainted = {this, &obj_col_learn_control::painted};
  fox->onTap = {this, &obj_col_learn_control::repeatInstruction};
}

void obj_col_learn_control::painted() {
  blotch = spawn<obj_col_blotch>(kBlotchPlace, Callback{this, &obj_col_learn_control::colourNamed});
  foxSpeak(instruction(), {this, &obj_col_learn_control::firstInstructionSaid});
}

void obj_col_learn_control::firstInstructionSaid() { firstRun() ? showHand() : waitForTap(); }

void obj_col_learn_control::waitForTap() {
  if (!goalReached()) armHint();
}

void obj_col_learn_control::repeatInstruction() {
  if (goalReached()) return;
  stopHint();
  foxSpeak(instruction(), {this, &obj_col_learn_control::waitForTap});
}

void obj_col_learn_control::hintDue() {
  if (!goalReached()) foxSpeak(instruction(), {this, &obj_col_learn_control::showHand});
}

void obj_col_learn_control::showHand() {
  if (goalReached() || blotch->busy) return;
  armHint();
  showTapHand(blotch->pos);
}

void obj_col_learn_control::colourNamed() {
  if (goalReached()) return;
  stopHint();
  fox->praise(LevelFox::Cheer::Either);
  showNextButton<obj_col_learn_next>();
}

}  // namespace brevik
