// The child drags floating things onto the rocket of their colour; with two aboard it flies away.
#pragma once

#include "courses/colours/frame.hpp"

namespace brevik {

class obj_control_col_rpt6;

class obj_col_rpt6_back : public Scenery {
 public:
  obj_col_rpt6_back() : Scenery(sprite("spr_col_rpt6_back"), kBackgroundDepth) {}
};

class obj_col_rpt6_rocket : public Object {
 public:
  static constexpr int kSeats = 2;

  obj_col_rpt6_rocket(obj_control_col_rpt6& of, int colour);

  bool full() const { return kil >= kSeats; }
  /// A thing that it accepted has arrived, and rides in the next porthole.
  void board(std::string word, Picture picture);
  /// Where the porthole of a seat is, in the room.
  Vec2 porthole(int seat) const;
  /// The size at which a picture fills a porthole.
  static float seatedSize(const Picture& picture);

  const int col;
  int kil = 0;       ///< things accepted
  bool fly = false;  ///< launching or in flight
  std::string item;  ///< the last thing to come aboard

 private:
  void step() override;
  void pathEnd() override;
  void draw(Canvas& canvas) override;
  void fillPorthole();
  void takeOff();

  obj_control_col_rpt6& level;
  std::array<Picture, kSeats> cargo;  ///< what rides in each porthole
  int aboard = 0;
  int stage = 0;   ///< portholes filled
  float fl_v = 0;  ///< of the next one
  float fire_s = 0;
  float size = 1;  ///< without the shake
  float tick = 0;
};

class obj_col_rpt6_item : public ColoursDrag {
 public:
  obj_col_rpt6_item(obj_control_col_rpt6& of, int colour, std::string word);

  /// The rocket that has a seat for it, or null.
  obj_col_rpt6_rocket* rocket() const;

  const int col;
  const std::string item;

 private:
  void create() override;
  void pickedUp() override;
  void dropped() override;
  void step() override;
  void pathEnd() override;
  void draw(Canvas& canvas) override;

  obj_control_col_rpt6& level;
  Ref<obj_col_rpt6_rocket> boarding;
  float bubble = 1;  ///< how whole the bubble that carries it is
  float pop = 0;     ///< what is left of the bubble that burst as it was taken
  float tilt = 0;    ///< its angle as it was dropped, undone on its way in
  Vec2 phase{randomReal(0, 4), randomReal(0, 4)};
  Vec2 pace{randomReal(0.02f, 0.06f), randomReal(0.02f, 0.06f)};
  float turnPhase = coinFlip() ? kPi : 2 * kPi;
  float turnPace = randomReal(0.005f, 0.02f);
};

/// An empty bubble that drifts down into a thing's place while the fox explains, and gives way to the thing.
class obj_col_rpt6_bubble : public Object {
 public:
  obj_col_rpt6_bubble();
  void makeWay() { leaving = true; }

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  Vec2 origin;
  Vec2 place;
  float drift = 0;  ///< how far it has come, 0 to 1
  bool leaving = false;
};

class obj_col_rpt6_fox : public ColoursFox {};

class obj_col_rpt6_next : public ColoursNext {
 public:
  obj_col_rpt6_next() : ColoursNext("clrs+rockets", 5) {}
};

class obj_control_col_rpt6 : public ColoursGame {
 public:
  void rocketFilled();
  void nextRocket();

  bool insp = true;  ///< the next accepted drop is praised

 private:
  void create() override;
  Lines instruction() const override { return {"colors/rep6_ready"}; }
  void awaitMove() override;
  void showHand() override;
  void showFirstThings();
  void supplyThing();
  void addThing(int colour, std::string_view otherThan = {});
  int comingColour() const;

  std::vector<int> colors;
  int col_ind = 0;  ///< the newest rocket's entry
  Timer supply{this, &obj_control_col_rpt6::supplyThing};
};

}  // namespace brevik
