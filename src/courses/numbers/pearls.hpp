// Pearl string: the child threads the pearls of one colour until the string is full, three times over.
#pragma once

#include "courses/numbers/voyage.hpp"

namespace brevik {

class obj_control_numbers_repeat4;

/// Lasts through all rounds, and counts their hints.
class obj_precontrol : public obj_game_control {
 public:
  void roundOver(int places);

 private:
  void create() override;
  void startRound();

  int jems_lvl_num = 0;  ///< the round
};

/// The string; its bones are the places.
struct obj_bg_num_rep4 : PlayingScenery {
  obj_bg_num_rep4() : PlayingScenery("spr_bg", -100, "idle") {}
  Vec2 place(int index) const { return bonePosition(fmt::format("k_{}", index)); }
};

struct obj_empty_helper : Scenery {
  using Scenery::Scenery;
};

class obj_jems : public obj_drag {
 public:
  explicit obj_jems(obj_control_numbers_repeat4& of);

  std::optional<int> to_pearl;  ///< the place that it is threaded on
  bool busy = false;

 private:
  void pressed() override;
  void dropped() override;
  void step() override;
  void pathEnd() override;
  void draw(Canvas& canvas) override;

  Ref<obj_control_numbers_repeat4> round;
  bool stop_dist = false;  ///< it has reached its place
};

/// One round.
class obj_control_numbers_repeat4 : public obj_game_control {
 public:
  obj_control_numbers_repeat4(obj_precontrol& of, int places) : rnd(places), visit(of) {}
  /// Takes the nearest free place within reach of a point, if there is one.
  std::optional<int> thread(Vec2 near);
  void instruct();

  const int rnd;                 ///< places on the string
  std::array<bool, 10> kosti{};  ///< those that hold a pearl
  Color curcolor;
  Ref<obj_bg_num_rep4> string;

 private:
  void create() override;
  void hintDue() override;
  void removed() override { destroyAll<obj_bg_num_rep4, obj_jems, obj_dragHand>(); }

  Ref<obj_precontrol> visit;
  Timer curtain{this, [] { dropCurtain(); }};
  Timer roundEnd{this, [this] { visit->roundOver(rnd); }};
};

}  // namespace brevik
