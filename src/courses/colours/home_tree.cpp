/*
 * Runs a story as a chain in which each object spawns or wakes the next. The movie's end brings in
 * the mother and the fox; the fox's greeting steps through a table, then spawns the blanket, which
 * spawns the album once it has faded in. Closing the album fades the blanket out, and that sends
 * the fox on its way; the end of its last animation ends the level. Hints are given only while the
 * album is out.
 */
#include "courses/colours/home_tree.hpp"

namespace brevik {
namespace {

constexpr int kPhotos = 4;
constexpr std::string_view kPrompt = "colors/way1_photo";

struct Greeting {
  std::string_view line;  ///< none: the fox takes a breath
  Frames pause = 0;
  bool album = false;  ///< the fox takes out the album of its friends as it speaks
};
constexpr std::array<Greeting, 5> kGreeting{
    {{"colors/way1_hello"}, {{}, 39_frames}, {"colors/way1_hello2"}, {{}, 24_frames}, {"colors/way1_friend", 0, true}}};
/// The album in the fox's paw, which every line of the greeting animates and only the invitation shows.
constexpr std::string_view kAlbumInPaw = "album";

std::string action(int number) { return fmt::format("action_{}", number); }

void armHint() {
  for (auto& level : all<obj_way_control_1>()) level.armHint();
}

}  // namespace

void obj_way1_mv1::step() {
  if (!hide || !fadeOut(*this, 0.07f)) return;
  destroy();
  // The opening's pages are the room's largest, and nothing shows them again.
  putAsideSprites({"spr_way1_mov1"});
}

void obj_way1_mv1::animationEnd(std::string_view) {
  holdLastFrame();
  // A further end reported while the movie fades must not spawn a second mother and fox.
  if (std::exchange(hide, true)) return;
  spawn<obj_way1_mv2_mom>(pos);
  spawn<obj_way1_mw2>(pos);
  snd("sfx_way1_scene_change");
}

void obj_way1_mv1::draw(Canvas& canvas) {
  if (hide) return drawSelf(canvas);
  const auto light = canvas.use(shd_way1_mov1);
  drawSelf(canvas);
}

obj_way1_mv2_mom::obj_way1_mv2_mom() : Scenery(sprite("spr_way1_mov2_mom"), -10) {
  play("idle");
  alpha = 0.1f;
  growth.start();
}

void obj_way1_mv2_mom::step() {
  fadeIn(*this, 0.07f);
  growth.step();
}

void obj_way1_mv2_mom::draw(Canvas& canvas) {
  drawSelf(canvas);
  canvas.draw(sprite("spr_way1_heart"), pos, {.scale = both(mix(1.f, 6.f, growth.value()))});
}

void obj_way1_mw2::create() {
  setSlotColor(kAlbumInPaw, kWhite, 0);
  setMix("action_3", "action_5", 0.1f);
  play("action_2");
  snd("sfx_way1_hug");
}

void obj_way1_mw2::animationEnd(std::string_view ended) {
  if (ended == "action_2") {
    snd("sfx_way1_birds");
    greet();
  } else if (ended == "action_4") {
    holdLastFrame();
    colNextLvl();
  }
}

void obj_way1_mw2::greet() {
  if (snm == std::ssize(kGreeting)) {
    // Read as the fox and its mother hold still, before the blanket starts to fade in.
    bringBackSprites({"spr_way1_bg3", "spr_way1_mov3"});
    spawn<obj_way1_bg3>(pos);
    frameSpeed = 0;
    for (auto& mother : all<obj_way1_mv2_mom>()) mother.frameSpeed = 0;
    return;
  }
  // The index moves on before the line or the breath starts, as either one calls greet() again
  // when it ends; with `snm` at 5 that call brings out the blanket instead.
  const auto& [line, pause, album] = kGreeting[snm++];
  setSlotColor(kAlbumInPaw, kWhite, album ? 1 : 0);
  play(line.empty() ? "action_5" : "action_3");
  line.empty() ? breath.start(pause) : speakLine(line, {this, &obj_way1_mw2::greet});
}

void obj_way1_mw2::depart() {
  // The album stays behind on the blanket.
  setSlotColor(kAlbumInPaw, kWhite, 0);
  // greet() froze the fox before the blanket came; the mother has been moving again since
  // putAway().
  frameSpeed = 1;
  speakLine("colors/way1_travel", {this, [this] {
                                     play("action_5");
                                     beforePacking.start(30_frames);
                                   }});
  snd("sfx_way1_travel");
}

void obj_way1_mw2::goPacking() {
  play("action_4");
  speakLine("colors/way1_packing");
}

void obj_way1_mw2::draw(Canvas& canvas) {
  canvas.draw(sprite("spr_way1_background"), pos);
  drawSelf(canvas);
}

obj_way1_bg3::obj_way1_bg3() : Scenery(sprite("spr_way1_bg3"), -19) { alpha = 0; }

void obj_way1_bg3::step() {
  if (show && fadeIn(*this, 0.05f)) {
    show = false;
    spawn<obj_way1_mv3>(pos);
  } else if (hide && fadeOut(*this, 0.1f)) {
    destroy();
    for (auto& fox : all<obj_way1_mw2>()) fox.depart();
  }
}

void obj_way1_mv3::create() {
  setPicture(sprite("spr_way1_mov3"));
  // A tap anywhere within the blanket's bounds counts as one on the album.
  maskBox = sprite("spr_way1_bg3").bounds();
  depth = -20;
  play(action(1));
  snd("sfx_way1_album");
}

void obj_way1_mv3::pressed() {
  armHint();
  if (!std::exchange(rdy, false)) return;
  // A quick first tap must cancel the pending prompt, or it would speak over the next page and
  // block taps by clearing `rdy`.
  beforePrompt.stop();
  // A quick child must not hear about two photos at once.
  destroyAll<obj_fsnd>();
  ++sta;
  ums_new_send_event("clrs+tree_house", fmt::format("tap_next_<{}>", sta), courseMinutes());
  // `sta` has just gone up: the first tap plays action_3, the third action_7, and the fourth
  // action_9, which closes the album.
  play(action(2 * sta + 1));
  snd(sta < kPhotos ? "sfx_way1_page" : "sfx_way1_album_close");
}

void obj_way1_mv3::animationEnd(std::string_view ended) {
  // Only the odd animations lead on; the end of a photo's own, such as action_2 while `sta` is 0,
  // is ignored.
  if (ended != action(2 * sta + 1)) return;
  if (sta == kPhotos) return putAway();
  if (sta == 0) beforePrompt.start(90_frames);
  speakLine(fmt::format("colors/way1_friend{}", sta + 1));
  rdy = true;
  play(action(2 * sta + 2));
}

void obj_way1_mv3::prompt() {
  // Taps turn no page until the prompt has been spoken.
  rdy = false;
  speakLine(kPrompt, {this, &obj_way1_mv3::awaitTap});
}

void obj_way1_mv3::awaitTap() {
  rdy = true;
  armHint();
}

void obj_way1_mv3::putAway() {
  destroyAll<HintHand>();
  destroy();
  for (auto& blanket : all<obj_way1_bg3>()) blanket.hide = true;
  for (auto& mother : all<obj_way1_mv2_mom>()) mother.frameSpeed = 1;
}

void obj_way_control_1::create() {
  obj_game_control::create();
  spawn<obj_way1_mv1>(roomCentre());
}

void obj_way_control_1::hintDue() {
  if (!any<obj_way1_mv3>()) return;
  armHint();
  // exchange() yields the old value, so the first call passes an empty callback and later ones
  // bring the hand.
  speakLine(kPrompt, std::exchange(count, true) ? Callback{this, &obj_way_control_1::showHand} : Callback{});
}

void obj_way_control_1::showHand() {
  auto* album = first<obj_way1_mv3>();
  // The album may have been put away while the prompt was spoken.
  if (!album) return;
  armHint();
  showTapHand(album->pos);
  album->mt_enable = true;
}

}  // namespace brevik
