/*
 * Runs the stage in which a broom, a brush and a towel take turns along the digit's path. The
 * controller spawns the tools and the fox at once and the digit 20 frames later, and the digit's
 * stage decides whose turn it is. In its steps a tool lets the finger claim the next point of the
 * path and glides after it, one point behind. Its last glide ends the pass and, unless it is the
 * towel, advances the stage and sends off the next tool. Its removal then tells the fox, who picks
 * lines and hints by the number of tools left.
 */
#include "courses/numbers/clean_digit.hpp"

#include "courses/numbers/load_boat.hpp"

namespace brevik {
namespace {

constexpr float kToolSpeed = 15;
constexpr float kToolScale = 0.5f;
constexpr float kHeldToolScale = 0.54f;
constexpr float kReach = 60;
constexpr float kWidestSwing = 40;

struct Tool {
  const char* picture;
  Vec2 place;
  float depth;
  const char* sound;
  const char* key;
};
constexpr Tool kTools[] = {{"spr_venyk", {950, 340}, -102, "trass_leaves", "broom"},
                           {"spr_shetka", {840, 340}, -101, "trass_clean", "brush"},
                           {"spr_polotense", {870, 130}, -103, "trass_towel", "towel"}};

/// For the numbers `first` to `last` a stroke ends at the point `end`, and the tool jumps to the point `landing`.
constexpr struct {
  // The number 14 matches both the first row and the last, so its pen lifts twice. With letsGo the
  // tool slips from the child's hold and must be pressed again.
  int first, last, end, landing;
  bool letsGo;
} kPenUps[] = {{10, 20, 11, 12, false}, {4, 4, 19, 21, true}, {14, 14, 22, 23, true}};

// Relies on kTools keeping the order of the stages, broom first.
const Tool& toolFor(obj_main::Stage job) { return kTools[job - obj_main::kBroom]; }

}  // namespace

void obj_control_learn2::create() {
  LearnStage::create();
  setPicture(sprite("spr_bg2"));
  play("idle_crab_on");
  depth = 30;
  for (const auto job : {obj_main::kBrush, obj_main::kBroom, obj_main::kTowel}) {
    spawn<obj_lastik>(toolFor(job).place, job);
  }
  spawn<obj_fox_numbers_stage2>({100, roomCentre().y + 130});
  snd("numbers_surf", {.loop = true});
  snd("numbers_breeze", {.loop = true});
  untilDigit.start(20_frames);
}

void obj_control_learn2::animationEnd(std::string_view ended) {
  play(ended == "idle_crab_off" ? "idle_crab_on" : choose({"idle_1", "idle_chaika", "idle_crab_off"}));
}

void obj_control_learn2::finish() {
  // The beach stays under the next stage while that fades in.
  auto& beach = spawn<Scenery>(pos, picture(), depth);
  script_schedule(
      [behind = Ref<Scenery>(beach)] {
        // The scenery goes before its sprite is put aside, as it draws with it until then. The
        // callback holds a Ref and not the stage, which is fading away by this time.
        behind.destroy();
        putAsideSprites({"spr_bg2"});
      },
      21_frames);
  fadeAway();
  mixer().stop("numbers_surf");
  mixer().stop("numbers_breeze");
  spawn<obj_control_learn3>(roomCentre());
  // The fox, the digit and the tools have gone with their stage, before the harbour is read: only the beach stays.
  std::vector<std::string> done = learnStagePictures(2);
  std::erase(done, "spr_bg2");
  putAsideSprites(done);
  bringBackSprites(learnStagePictures(3));
}

void sendToolToStart(const obj_main& digit) {
  for (auto& tool : all<obj_lastik>()) {
    if (tool.job == digit.stage) tool.goToStart(digit);
  }
}

void obj_lastik::create() {
  setPicture(sprite(toolFor(job).picture));
  depth = toolFor(job).depth;
  scale = both(kToolScale);
  alpha = 0;
}

void obj_lastik::goToStart(const obj_main& digit) {
  // Until its turn num is 0, and so step neither advances point nor starts the last glide.
  num = int(digit.path.size());
  if (num > 0) glideTo(digit.path.front(), kToolSpeed);
}

void obj_lastik::pressed() {
  if (!init || busy) return;
  destroyAll<obj_tapHand_path>();
  scale = both(kHeldToolScale);
  md = true;
  for (auto& fox : all<obj_fox_numbers_stage2>()) fox.armHint();
}

void obj_lastik::released() {
  scale = both(kToolScale);
  md = false;
  for (auto& digit : all<obj_main>()) digit.backUp();
}

void obj_lastik::rub() {
  if (!md) {
    ygol = approach(ygol, 0, 8);
    return;
  }
  if (!mixer().isPlaying(toolFor(job).sound)) snd(toolFor(job).sound);
  // The swing moves by 8 and so meets 40 exactly, which the equality below needs: five steps from
  // rest, then ten from side to side.
  ygol = approach(ygol, bol ? kWidestSwing : -kWidestSwing, 8);
  if (std::abs(ygol) == kWidestSwing) bol = ygol < 0;
}

// The range leaves out path[point], and that keeps the tool behind the finger. With last_point 3
// and point 5 it visits path[3] and path[4], and the next glide begins at path[5].
void obj_lastik::glideAlong(const obj_main& digit, std::optional<Vec2> last) {
  std::vector<Vec2> route{pos};
  route.insert(route.end(), digit.path.begin() + last_point, digit.path.begin() + point);
  if (last) route.push_back(*last);
  follow(Path(route), kToolSpeed);
}

void obj_lastik::step() {
  if (init) rub();
  if (fadeInOrAway(*this, destr, 0.05f, 0.05f)) return;
  auto* digit = first<obj_main>();
  if (!digit) return;

  // The finger has claimed the last point, so the tool finishes by itself. A 0 closes at its first
  // point, while other numbers run one unit beyond their last.
  if (point == num - 1 && !moving() && !busy) {
    md = false;
    busy = true;
    glideAlong(*digit, taughtNumber() == 0 ? digit->path.front() : digit->path.back() + Vec2{0, 1});
    // When this glide ends liftPen runs again, and 0 matches none of its rows.
    last_point = 0;
  }
  digit->ensureMask();
  // Stands before the busy check so that the final glide paints too.
  if (digit->stage > obj_main::kBroom && init && !destr) digit->paint(pos);
  if (busy) return;

  // Only the next point counts, and at most one a step, so the strokes have to be traced in order.
  if (md && point + 1 < num && distance(mt_mouse, digit->path[point + 1]) < kReach) ++point;
  if (!moving() && last_point != point) {
    glideAlong(*digit);
    last_point = point;
  }
}

// Works in two calls, each at the end of a glide. For a 4, last_point 19 means that the stroke is
// done: the tool goes inactive, both counters become 20 and it flies to path[21]. When it lands,
// last_point is 20, and the tool is active again.
void obj_lastik::liftPen(obj_main& digit) {
  const int n = taughtNumber();
  for (const auto& penUp : kPenUps) {
    if (n < penUp.first || n > penUp.last) continue;
    if (last_point == penUp.end + 1) init = true;
    if (last_point != penUp.end) continue;
    // The tool trails by a point, and would leave the stroke's tip as it was.
    if (job != obj_main::kBroom) digit.paint(digit.path.at(penUp.end));
    init = false;
    md = md && !penUp.letsGo;
    point = last_point = penUp.end + 1;
    glideTo(digit.path.at(penUp.landing), kToolSpeed);
  }
}

void obj_lastik::pathEnd() {
  auto* digit = first<obj_main>();
  if (!digit) return;
  liftPen(*digit);
  // True on arrival at the start, which makes the tool ready to be picked up, and again when a 0
  // closes its loop.
  if (distance(pos, digit->path.front()) < 0.5f) {
    init = true;
    digit->renewMask();
  }
  if (busy) endPass(*digit);
}

void obj_lastik::endPass(obj_main& digit) {
  destr = true;
  if (job == obj_main::kTowel) return digit.towelDone();
  // A quick stroke outruns the sweeping, and no later tool is meant to find leaves.
  destroyAll<obj_leaf>();
  if (job == obj_main::kBrush) digit.brushDone();
  // The towel has returned above, so this leads from broom to brush or from brush to towel. The
  // call below reads the new stage.
  ++digit.stage;
  sendToolToStart(digit);
}

void obj_lastik::removed() {
  for (auto& fox : all<obj_fox_numbers_stage2>()) fox.toolFinished(job);
}

void obj_fox_numbers_stage2::create() {
  setPicture(sprite("fox_numbers_stage2"));
  setMix("speak_1_3_recliner", "idle_2_recliner", 0.5f);
  depth = -104;
}

void obj_fox_numbers_stage2::step() {
  if (playing("appear_recliner") && atFrame(62)) snd("numbers_creak");
}

void obj_fox_numbers_stage2::say(std::initializer_list<int> lines) {
  Lines ids;
  for (const int line : lines) ids.push_back(fmt::format("numbers/counting_clean_{}", line));
  snd_qlfplay(ids, {this, &obj_fox_numbers_stage2::endSpeech});
}

void obj_fox_numbers_stage2::endSpeech() {
  armHint();
  play("speak_1_3_recliner");
}

void obj_fox_numbers_stage2::toolFinished(obj_main::Stage job) {
  destroyAll<VoiceQueue>();
  // Taking the count and zeroing it gives each tool its own number of hints.
  reportTaught(toolFor(job).key, std::exchange(help_cnt, 0));
  --lastik_count;
  armHint();
  // The fox praises the number once the last wave has run back off it.
  if (job == obj_main::kTowel) return;
  // Before the lines, since with voices off they end at once.
  play("speak_1_1_recliner");
  say({2 * job + 2, 2 * job + 3});
}

void obj_fox_numbers_stage2::praise(Callback heard) {
  play("speak_1_1_recliner");
  snd_qlfplay({kNumbersPraise}, std::move(heard));
}

void obj_fox_numbers_stage2::hint() {
  if (lastik_count == 0) return;
  play("speak_1_1_recliner");
  for (auto& tool : all<obj_lastik>()) {
    // With 3, 2 or 1 tools left the job sought is 1, 2 or 3. A tool in the child's hand needs no
    // hint.
    if (tool.job != 4 - lastik_count || tool.md) continue;
    destroyAll<VoiceQueue>();
    sayInstruction();
    spawn<obj_tapHand_path>(tool.pos).depth = kNumbersHandDepth;
    ++help_cnt;
  }
  armHint();
}

void obj_fox_numbers_stage2::pressed() {
  if (lastik_count == 0 || std::exchange(busy, true)) return;
  armHint();
  if (any<VoiceQueue>()) return;
  play("speak_1_1_recliner");
  sayInstruction();
}

void obj_fox_numbers_stage2::animationEnd(std::string_view ended) {
  if (ended == "appear_recliner") {
    play("speak_1_1_recliner");
  } else if (ended == "speak_1_1_recliner") {
    play("speak_1_2_recliner");
    hintTimer.stop();
    if (!std::exchange(introduced, true)) say({1, 2, 3});
  } else if (ended == "speak_1_2_recliner" && !any<VoiceQueue>()) {
    // No line is going to call back and close its mouth.
    play("speak_1_3_recliner");
  } else if (ended == "speak_1_3_recliner") {
    busy = false;
    play("idle_2_recliner");
  }
}

}  // namespace brevik
