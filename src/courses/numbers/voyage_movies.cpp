/*
 * Plays the two story movies, each paced by its animation. In the first, the movie's frames cue
 * both the narration and the sounds, and its end calls the controller's finish(). In the last, the
 * end of the opening line starts the counting, each act's end starts the next, and the closing
 * line's end leads through a short timer to finish().
 */
#include "courses/numbers/voyage_movies.hpp"

namespace brevik {
namespace {

constexpr int kLastAct = 10;
constexpr std::pair<int, int> kIntroLines[] = {{355, 2}, {530, 3}, {950, 4}};
constexpr struct {
  int frame;
  const char* sound;
  bool loop = false;
} kIntroSounds[] = {{1, "numbers_tune_3"},  {100, "numbers_gust"}, {138, "numbers_fly_away"}, {175, "intro_step", true},
                    {502, "numbers_creak"}, {502, "numbers_bell"}, {968, "numbers_horn"},     {968, "numbers_gull_2"}};

Lines storyLine(int line) { return {fmt::format("numbers/counting_intro_{}", line)}; }

}  // namespace

void obj_control_num_intro::create() {
  obj_game_control::create();
  snd_qlfplay(storyLine(1));
  movie = spawn<obj_bg_num_intro>(roomCentre());
}

void obj_control_num_intro::step() {
  for (const auto& [at, line] : kIntroLines) {
    if (movie->atFrame(at)) snd_qlfplay(storyLine(line));
  }
}

void obj_control_num_intro::finish() {
  colNextLvl(Walk::Yes);
  mixer().stopAll();
  movie.destroy();
  destroy();
}

void obj_bg_num_intro::step() {
  for (const auto& cue : kIntroSounds) {
    if (atFrame(cue.frame)) snd(cue.sound, {.loop = cue.loop});
  }
  if (atFrame(500)) mixer().stop("intro_step");
  if (!atFrame(240) || !shared().music) return;
  for (const char* name : {"intro_ocean", "intro_seagulls"}) {
    // Both loops are taken to silence first, so that the second fade rises from nothing. They run
    // until finish() stops all sounds.
    const SoundId sea = snd(name, {.loop = true});
    mixer().fade(sea, 0);
    mixer().fade(sea, 0.5f, 5020);
  }
}

void obj_bg_num_intro::animationEnd(std::string_view) {
  for (auto& control : all<obj_control_num_intro>()) control.finish();
}

void obj_fox_numbers_outro::animationEnd(std::string_view ended) {
  if (ended == "speak_1_3") play("idle");
  if (ended == "happy_1_1") play("happy_1_2");
}

void obj_bg_num_outro::beginCounting() {
  // act is still 0 here, so the count starts with 0act and its word.
  setMix("0act", "1act", 1);
  playAct();
  fox->play("speak_1_3");
}

void obj_bg_num_outro::playAct() {
  play(fmt::format("{}act", act));
  snd_qlfplay({countWord(act)});
}

void obj_bg_num_outro::animationEnd(std::string_view ended) {
  // The idle animation also runs before the counting and after it, and its end must not move the
  // count on. Otherwise the end of 0act raises act to 1 and plays 1act, and so on; after 10act,
  // act is 11 and the closing begins.
  if (ended == "idle") return;
  if (++act <= kLastAct) return playAct();
  play("idle");
  fox->play("happy_1_1");
  snd_qlfplay(storyLine(6), onEnd);
}

void obj_control_num_outro::create() {
  obj_game_control::create();
  snd("numbers_surf", {.loop = true});
  spawn<obj_bg2_num_outro>(roomCentre());
  spawn<obj_fg_num_outro>(roomCentre());
  auto& fox = spawn<obj_fox_numbers_outro>({292, 244});
  auto& scene = spawn<obj_bg_num_outro>(roomCentre(), fox, Callback{this, [this] { lastLook.start(30_frames); }});
  snd_qlfplay(storyLine(5), {&scene, &obj_bg_num_outro::beginCounting});
}

void obj_control_num_outro::finish() {
  auto_continue();
  ss_stop();
  destroyAll<obj_bg_num_outro, obj_bg2_num_outro, obj_fg_num_outro>();
  destroy();
}

}  // namespace brevik
