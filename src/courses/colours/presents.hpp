// Birthday presents: the child drags a colour's three things into a box, a bird's envelope or a truck of that colour.
#pragma once

#include "courses/colours/quiz.hpp"

namespace brevik {

class obj_col_cons2_control;

class obj_col_cons2_item : public obj_drag {
 public:
  obj_col_cons2_item(obj_col_cons2_control& of, const Picture& thing);

  /// Flies over `via` to its slot.
  void stow(Vec2 via, Vec2 slot);
  /// Disappears inside the container.
  void sink();

  bool hit = false;     ///< dropped on the container
  bool placed = false;  ///< arrived in its slot
  bool hide = false;    ///< sinking

 private:
  void pressed() override;
  void dropped() override;
  void step() override;
  void pathEnd() override;
  void draw(Canvas& canvas) override;

  obj_col_cons2_control& level;
};

class konfeti : public Scenery {
 public:
  konfeti() : Scenery(sprite("spr_konfeti"), -6) { play("action"); }

 private:
  void animationEnd(std::string_view) override { destroy(); }
};

/// The master is the container's front; the box and the bird have a second part behind the things.
class obj_col_container : public Object {
 public:
  enum class Kind { Box, Bird, Truck };

  obj_col_container(Kind kind, bool isMaster) : type(kind), master(isMaster) {}

  /// Gives the item the first free slot.
  void take(obj_col_cons2_item& item);
  void party();

  const Kind type;
  const bool master;
  Spring spring;
  Callback onGone;

 private:
  void create() override;
  void step() override { spring.spring(*this); }
  void endStep() override;
  void animationEnd(std::string_view ended) override;

  std::vector<Ref<obj_col_cons2_item>> items;  ///< by slot
};

class obj_col_fox_cons2 : public ColoursFox {
  void animationEnd(std::string_view ended) override;
};

class obj_col_cons2_next : public ColoursNext {
 public:
  obj_col_cons2_next() : ColoursNext(colourCategory("box_"), 3) {}
};

class obj_col_cons2_control : public ColoursGame {
 public:
  /// False while another item is held, or was a moment ago.
  bool mayGrab();
  void dropped(obj_col_cons2_item& item);
  void landed();

  Ref<obj_col_container> box;

 private:
  void create() override;
  Lines instruction() const override;
  void awaitMove() override;
  bool foxListens() const override { return pre_box && count<obj_col_cons2_item>() == 3; }
  bool wantsHint() const override { return !goalReached(); }
  void showHand() override;
  void startRound();
  void bringContainer();
  void instructed();
  void enableItems();
  void party();
  void clearRound();

  std::optional<obj_col_container::Kind> pre_box;  ///< the kind that came last
  bool block = true;                               ///< an item may be grabbed
  Timer unblock{this, [this] { block = true; }};
  Timer nextRound{this, &obj_col_cons2_control::startRound};
  Timer containerDue{this, &obj_col_cons2_control::bringContainer};
  Timer inputDue{this, &obj_col_cons2_control::enableItems};
  Timer partyDue{this, &obj_col_cons2_control::party};
};

}  // namespace brevik
