#include "courses/numbers/pearls.hpp"

namespace brevik {
namespace {

constexpr int kPlacesPerRound[] = {6, 5, 7};
constexpr float kThreadingReach = 80;
/// Across a pearl's touch area: the nearest pearls lie 65 apart, so a press 20 off one is still 5 short of the next.
constexpr float kReach = 80;
// Five, six and six to a shell, in a row at the back and one in front, each a finger's width from the next, so that a
// small hand takes the pearl it means.
constexpr Vec2 kOnSand[] = {{198, 371}, {64, 419},  {129, 431}, {203, 441}, {277, 425}, {536, 375},
                            {468, 379}, {378, 415}, {442, 439}, {524, 445}, {597, 421}, {880, 371},
                            {789, 373}, {704, 419}, {778, 443}, {856, 441}, {938, 427}};
constexpr std::array kPearlColours{Color::hex(0x3AE03A), Color::hex(0x0381F8), Color::hex(0xFFA626),
                                   Color::hex(0xFE3263), Color::hex(0x26F6BB), Color::hex(0xD63AFF)};

}  // namespace

void obj_precontrol::create() {
  obj_game_control::create();
  snd("numbers_surf", {.loop = true});
  startRound();
}

void obj_precontrol::startRound() {
  auto& round = spawn<obj_control_numbers_repeat4>(pos, *this, kPlacesPerRound[jems_lvl_num]);
  if (jems_lvl_num == 0) round.instruct();
}

void obj_precontrol::roundOver(int places) {
  reportMove("dig+pearl", fmt::format("fill_wave_<{}>", places));
  if (++jems_lvl_num == std::ssize(kPlacesPerRound)) return colNextLvl(Walk::Yes);
  destroyAll<obj_control_numbers_repeat4>();
  startRound();
}

// The visit's sound session runs on through the rounds, so a round starts none of its own.
void obj_control_numbers_repeat4::create() {
  std::vector colors(kPearlColours.begin(), kPearlColours.end());
  curcolor = colors[rnd - 5];
  std::erase(colors, curcolor);
  string = spawn<obj_bg_num_rep4>(roomCentre());
  string->setSkin(std::to_string(rnd));

  std::vector tints(rnd, curcolor);
  while (tints.size() < std::size(kOnSand)) tints.push_back(colors[randomInt(0, 2)]);
  shuffle(tints);
  for (int i = 0; i < std::ssize(tints); ++i) {
    auto& pearl = spawn<obj_jems>(kOnSand[i], *this);
    pearl.tint = tints[i];
    pearl.depth = float(-105 - i);
  }
}

void obj_control_numbers_repeat4::instruct() { snd_qlfplay({minigameLine(4, 1)}, {this, &obj_game_control::armHint}); }

std::optional<int> obj_control_numbers_repeat4::thread(Vec2 near) {
  std::optional<int> best;
  float least = kThreadingReach;
  for (int i = 0; i < rnd; ++i) {
    const float away = distance(string->place(i), near);
    if (kosti[i] || away >= least) continue;
    best = i;
    least = away;
  }
  if (!best) return {};
  kosti[*best] = true;
  if (std::ranges::count(kosti, true) == rnd) {
    string->play("happy");
    snd_foxHappy();
    destroyAll<VoiceQueue>();
    snd_qlfplay({kNumbersPraise});
    curtain.start(40_frames);
    roundEnd.start(60_frames);
  }
  return best;
}

void obj_control_numbers_repeat4::hintDue() {
  if (roundEnd.running()) return;
  ++visit->help_cnt;
  instruct();
  const auto* pearl = first<obj_jems>([this](const auto& each) { return each.tint == curcolor && !each.busy; });
  auto& ghost = spawn<obj_empty_helper>({pearl ? pearl->pos.x : kOnSand[0].x, 400}, sprite("spr_jem"));
  showGhostDrag(ghost, {choose({80, 160, 240, 200, 250, 310, 400}), 200}, 20);
}

obj_jems::obj_jems(obj_control_numbers_repeat4& of) : round(of) {
  setPicture(sprite("spr_jem"));
  // The picture's second frame is the gloss, drawn over the tinted ball.
  frameSpeed = 0;
  // The ball is drawn larger than the finger's reach, which stops short of the neighbours' middles: a press a little
  // off one pearl still takes that pearl, and not the one that lies over its edge.
  mt_prec = true;
  mask = Mask::Circle;
  maskBox = Rect::around({}, both(kReach));
}

void obj_jems::pressed() {
  if (busy) return;
  obj_drag::pressed();
  snd(kPickUpSound);
  destroyAll<obj_dragHand>();
  round->armHint();
}

void obj_jems::dropped() {
  busy = true;
  if (tint == round->curcolor) to_pearl = round->thread(pos);
  if (to_pearl) {
    snd("numbers_thread");
    return;
  }
  snd_dragFail();
  follow(Path(std::array{pos, pos + Vec2{1, 1}, start}), 20);
}

void obj_jems::pathEnd() {
  busy = false;
  snd(kClickSound);
}

void obj_jems::draw(Canvas& canvas) {
  // The string's animation advances after the step, so a threaded pearl takes its place again here, or it would
  // trail its ring by a frame whenever the string ripples.
  if (to_pearl && stop_dist) pos = round->string->place(*to_pearl);
  drawSelf(canvas);
  // The tint would colour a gleam that was part of the ball.
  canvas.draw(picture(), pos, {.scale = scale, .angle = angle, .alpha = alpha, .frame = 1});
}

void obj_jems::step() {
  obj_drag::step();
  if (!to_pearl) return;
  const Vec2 place = round->string->place(*to_pearl);
  stop_dist = stop_dist || distance(pos, place) < 20;
  pos = stop_dist ? place : pos + polar(6, directionTo(pos, place));
}

}  // namespace brevik
