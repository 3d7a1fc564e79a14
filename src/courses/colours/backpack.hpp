// The child packs five things into the fox's backpack. The first time, the fox then shows what the next button is for.
#pragma once

#include "courses/colours/handed_thing.hpp"

namespace brevik {

class obj_way_control_2;

class obj_way2_fire : public Scenery {
 public:
  obj_way2_fire() : Scenery(sprite("spr_way2_fire"), 2) {}
};

class obj_way2_backpack : public Scenery {
 public:
  obj_way2_backpack() : Scenery(sprite("spr_way2_bag"), 1) { open(); }

  void open() { show("action_1", 0); }
  void swallow() { show("action_1", 1); }
  void close() { show("action_2", 1); }

 private:
  void show(std::string_view name, float speed);
  void animationEnd(std::string_view ended) override { ended == "action_1" ? open() : holdLastFrame(); }
};

class obj_way2_item : public HandedThing {
 public:
  obj_way2_item(obj_way_control_2& of, std::string_view name);

  /// What keeps a thing where it waits: a cord from the branch, a peg in the trunk, or the ground it lies on.
  enum class Rest { Ground, Cord, Peg };

  /// Another thing is being moved, or this one is on its way.
  bool busy() const;

 private:
  void pressed() override;
  void endStep() override;
  void handedOver() override;
  void arrived() override;
  void draw(Canvas& canvas) override;

  obj_way_control_2& level;
  Rest rest;
  float lyingAngle = 0;
  float shadowAt = 0;
};

class obj_way2_fox : public ColoursFox {
 public:
  /// Puts the packed backpack on and sets off to show the next button.
  void teachNextButton(obj_way2_backpack& bag);

  bool help_speak = true;  ///< it answers taps
  bool ntut = false;       ///< it is teaching the next button

 private:
  void pathEnd() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;
  void point();

  Vec2 bagFrom;       ///< where the backpack stood before the fox swung it on
  int bagSwing = -1;  ///< frames since the backpack left the ground; none before the lesson
  SoundId steps;
  Timer again{this, &obj_way2_fox::point};
};

class obj_way2_next : public ColoursNext {
 public:
  obj_way2_next() : ColoursNext("clrs+backpack", 5, Walk::No) {}
};

class obj_way_control_2 : public ColoursGame {
 public:
  void thingTaken();
  void thingPacked();
  void thingArrived();

  int set = -1;  ///< the things laid out

 private:
  void create() override;
  Lines instruction() const override { return {"colors/way2_grab"}; }
  bool foxListens() const override { return cha->help_speak; }
  bool wantsHint() const override { return !cha->ntut; }
  void hintDue() override;
  void showHand() override;
  void layOut();
  void askForHelp();
  void nextSet();
  void startLesson();

  Ref<obj_way2_fox> cha;
  Ref<obj_way2_backpack> backpack;
  bool begun = false;  ///< a thing has been picked up
  int lastPraise = -1;
  Timer beforeAsking{this, &obj_way_control_2::askForHelp};
  Timer beforeNextSet{this, &obj_way_control_2::nextSet};
  Timer beforeLesson{this, &obj_way_control_2::startLesson};
};

}  // namespace brevik
