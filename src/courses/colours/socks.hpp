// Four socks lie on the rug, and two of them are alike. The child taps those two, and the pair flies to the fox.
#pragma once

#include "courses/colours/quiz.hpp"

namespace brevik {

class obj_control_col_rpt3;

class obj_col_rpt3_back : public Scenery {
 public:
  obj_col_rpt3_back() : Scenery(sprite("spr_col_rpt3_back"), kBackgroundDepth) {}
};

class obj_col_rpt3_sock : public mtObj {
 public:
  obj_col_rpt3_sock(obj_control_col_rpt3& of, int colour, bool ofTheTask);

  /// Goes to stand this far beside the middle.
  void join(float tar_dx);

  const int col_ind;
  const bool valid;  ///< one of the pair
  bool sel = false;  ///< chosen, and outlined
  Progress shake{0.1f};
  Fade fade{*this};

 private:
  void pressed() override;
  void step() override;
  void pathEnd() override;
  void draw(Canvas& canvas) override;

  obj_control_col_rpt3& level;
  Squash pulse{*this, 0.9f, 0.1f};
  Progress drop{0.1f};
};

/// Wears the last pair that it was given.
class obj_col_rpt3_fox : public ColoursFox {
 public:
  void draw(Canvas& canvas) override;
  /// Between the middles of the two worn socks, in the room.
  Vec2 feet() const;

  std::optional<Color> socks;  ///< none until the first pair
  int sockFrames = 0;          ///< since the last pair went on

 private:
  /// The sock as it sits on a paw, and its untinted trim: pictures of the fox's own, beside the room's.
  Picture worn = loadSprite("spr_col_rpt3_sock_worn", "col_rpt3/spr_sock_worn_0.png");
  Picture wornTrim = loadSprite("spr_col_rpt3_sock_worn_p", "col_rpt3/spr_sock_worn_1.png");
};

/// The finished pair, on its way to the fox.
class obj_col_rpt3_msocks : public Scenery {
 public:
  obj_col_rpt3_msocks(Ref<obj_col_rpt3_fox> to, Color color, Callback arrived);

  /// Where it is drawn: on its way from the middle of the rug to the fox's feet.
  Vec2 shownAt() const;

 private:
  void step() override;
  void draw(Canvas& canvas) override;
  void pathEnd() override;

  Ref<obj_col_rpt3_fox> fox;
  Callback onArrival;
};

/// Taps one sock and then the other; with `makesMove`, for the child.
class obj_col_rpt3_hand : public Object {
 public:
  obj_col_rpt3_hand(mtObj& one, mtObj& other, bool makesMove, Callback onDone);

 private:
  void create() override;
  void animationEnd(std::string_view) override;
  void pathEnd() override;

  Ref<mtObj> tar1;
  Ref<mtObj> tar2;
  Vec2 secondPoint;
  Callback cb;
  bool sta = false;  ///< the first tap is done
};

class obj_col_rpt3_next : public ColoursNext {
 public:
  obj_col_rpt3_next() : ColoursNext("clrs+socks", 3) {}
};

class obj_control_col_rpt3 : public ColoursGame {
 public:
  void testPair();
  void sockArrived();

  ColourPass pass;
  bool busy = false;  ///< a tap is being handled, and the socks take no other

 private:
  void create() override;
  Lines instruction() const override { return {"colors/rep2_sock"}; }
  void awaitMove() override;
  bool foxListens() const override { return !matched; }
  bool wantsHint() const override { return !matched; }
  void showHand() override;
  void firstRequestSaid();
  void layOutSocks();
  void startTask();
  void match(obj_col_rpt3_sock& one, obj_col_rpt3_sock& other);
  void sendPair();
  void pairArrived();
  void nextTask();

  Ref<obj_col_rpt3_fox> wearer;
  bool matched = false;    ///< from the hit until the next task
  bool passEnded = false;  ///< the pair that is on its way ended a pass
  Timer pairDue{this, &obj_control_col_rpt3::sendPair};
  Timer nextSocksDue{this, &obj_control_col_rpt3::layOutSocks};
};

}  // namespace brevik
