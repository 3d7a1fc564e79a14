/*
 * Serves meals of five dishes, one after another, on a table with three slots. A dish dropped near
 * the fox's face glides to its mouth and reports to the level, which starts the eating animation
 * and refills the table. The end of that animation reports back in turn, and once no dish is left
 * the fox gives thanks and a timer starts the next meal. The fox's `eat` and `fed` flags keep
 * speech and rest from breaking into this chain.
 */
#include "courses/colours/meal.hpp"

namespace brevik {
namespace {

constexpr std::array kKinds{"apple",    "banana",  "blueberry", "broccoli", "carrot",     "chicken_leg", "chocolate",
                            "cucumber", "cupcake", "fish",      "grape",    "juice",      "milk",        "orange",
                            "pear",     "pie",     "pizza",     "porridge", "strawberry", "tomato"};
constexpr std::array<Vec2, 3> kSlots{{{512, 466}, {255, 466}, {765, 466}}};
constexpr int items_cnt = 5;
constexpr Vec2 kFace{504, 180};
constexpr Vec2 kMouth{504, 264};
constexpr float kReach = 180;
constexpr std::string_view kFeedMe = "colors/way3_feed";

Picture dishPicture(std::string_view kind) { return sprite(fmt::format("spr_way3_{}", kind)); }

}  // namespace

obj_way3_item::obj_way3_item(obj_way_control_3& of, std::string_view kind)
    : HandedThing(dishPicture(kind)), item(kind), level(of) {
  alpha = 0;
  mask = Mask::Circle;
  // A dish's position is the middle of its foot, so the touch circle is raised by half the height:
  // for a picture 200 high it is centred 100 above the foot.
  maskBox = Rect::at({-128, -128 - picture().height() / 2}, both(256));
}

void obj_way3_item::pressed() {
  if (md || hit) return;
  snd(kPickUpSound);
  pickUp(-4);
  // Without a finger, it is the hand itself that has picked the dish up.
  if (mt_devId_p) destroyAll<obj_col_rpt4_hand>();
}

void obj_way3_item::endStep() {
  if (!hide) fadeIn(*this, 0.2f);
}

void obj_way3_item::handedOver() {
  // Measured from the dish's foot to the face, though it then glides to the mouth. Dropped at
  // (504, 350) it is 170 away and gets eaten; at (504, 361) it is 181 away and goes home.
  hit = distance(pos, kFace) <= kReach;
  hit ? glideTo(kMouth, 20) : glideHome(*this, 40);
}

void obj_way3_item::arrived() {
  if (hit) level.dishFed();
}

obj_way3_fox::obj_way3_fox(obj_way_control_3& of) : level(of) {
  start_sprite = sprite("spr_way3_fox");
  depth = 1;
}

void obj_way3_fox::askForFood(Callback onEnd) {
  if (!eat) play("speak");
  destroyAll<obj_fsnd>();
  speakLine(kFeedMe, std::move(onEnd));
}

void obj_way3_fox::rest() {
  // Resting during a bite would replace the eating animation, and its end is what clears `eat` and
  // calls `dishEaten`.
  if (!eat) restAtEase();
}

void obj_way3_fox::restAtEase() {
  play("idle");
  if (fed) frame = kContentFrom;
}

void obj_way3_fox::eatDish() {
  const int way = randomInt(1, 3);
  snd(fmt::format("gc_fox_eat_{}", way));
  play(fmt::format("eat_{}", way));
  // It cannot ask for food with its mouth full.
  destroyAll<obj_fsnd>();
  col_fox_help = col_fox_abort_help = false;
  speakLine(choose({"colors/way3_mmm", "colors/way3_yammi"}));
  // A dish fed while the fox still chews starts a new animation, so two dishes may end in one
  // `dishEaten`. That works because `dishEaten` looks for dishes left and does not count.
  eat = true;
  fed = false;
}

void obj_way3_fox::thank() {
  fed = true;
  play(choose({"fun_1", "fun_3"}));
  speakLine("colors/way3_thank");
  snd_foxHappy();
}

void obj_way3_fox::pressed() {
  if (!playing("idle")) return;
  level.stopHint();
  askForFood({&level, &obj_way_control_3::awaitMove});
}

void obj_way3_fox::animationEnd(std::string_view ended) {
  if (ended == "idle" && fed) frame = kContentFrom;
  if (isOneOf(ended, "idle", "speak")) return;
  // Has to come before `dishEaten`, which may start the thanks; resting afterwards would cut them
  // off.
  restAtEase();
  if (std::exchange(eat, false)) level.dishEaten();
}

void obj_way_control_3::create() {
  obj_game_control::create();
  helpedWith = false;
  setSingleTouch(true);
  for (const char* kind : kKinds) {
    const Picture dish = dishPicture(kind);
    dish.setOrigin({dish.width() / 2, dish.height()});
  }
  spawn<obj_background>(roomCentre(), sprite("spr_way3_background"));
  fox = spawn<obj_way3_fox>({500, 358}, *this);
  spawn<obj_way3_table>({512, 502});
  speakLine(kFeedMe);
  startMeal();
}

void obj_way_control_3::startMeal() {
  rips = irandom_arr(0, kKinds.size() - 1, kKinds.size());
  item_ind = 0;
  serve();
}

void obj_way_control_3::serve() {
  armHint();
  snd_itemAppear();
  for (const Vec2 slot : kSlots) {
    // The first call fills the three slots, and the first two dishes fed bring one more each.
    // After that `item_ind` is 5 and the table empties.
    if (item_ind < items_cnt && !objectAt<obj_way3_item>(slot)) {
      spawn<obj_way3_item>(slot, *this, kKinds[rips[item_ind++]]);
    }
  }
}

void obj_way_control_3::dishFed() {
  ++loop_cnt;
  if (++kill <= items_cnt) reportMove("clrs+meal", fmt::format("eat_item_<{}>", kill));
  fox->eatDish();
  serve();
}

void obj_way_control_3::dishEaten() {
  if (any<obj_way3_item>()) return;
  fox->thank();
  beforeNextMeal.start(60_frames);
}

void obj_way_control_3::nextMeal() {
  showNextButton<obj_way3_next>();
  startMeal();
}

void obj_way_control_3::awaitMove() {
  fox->rest();
  setTouchable<obj_way3_item>(true);
  armHint();
}

void obj_way_control_3::showHand() {
  fox->rest();
  fox->col_fox_help = false;
  if (std::exchange(fox->col_fox_abort_help, false)) return;
  ++help_cnt;
  // The child may take a dish and so remove the hand, which then never calls back.
  armHint();
  if (auto* dish = thingToHintAt()) {
    showDragHand(*dish, {512, 200}, handMakesMove(), {this, &obj_way_control_3::awaitMove});
  }
}

}  // namespace brevik
