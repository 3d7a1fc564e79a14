// A colour's three things appear, say their names and lose their colour. The child taps each to bring it back.
#pragma once

#include "courses/colours/quiz.hpp"

namespace brevik {

class obj_col_cons1_control;

/// A splash of the colour around the thing that appeared as number `num`.
class obj_boom : public Object {
 public:
  explicit obj_boom(int number) : num(number) {}

 private:
  void create() override;
  void animationEnd(std::string_view) override { destroy(); }

  int num;
};

class obj_col_cons1_item : public mtObj {
 public:
  obj_col_cons1_item(obj_col_cons1_control& of, int item, int order);

  void turnGrey();
  void leave();
  bool coloured() const { return des == 0 || colorf; }
  /// A still thing set down on the meadow, neither in the sky, nor alive, nor rooted there.
  bool wantsStand() const { return grounded && !rooted && !picture().isSkeleton(); }

  const int num;           ///< its place in the order of appearance
  const std::string line;  ///< its name
  float des = 0;           ///< 1 is grey
  bool busy = true;        ///< being introduced, or leaving
  bool show = true;        ///< growing in
  bool colorf = false;     ///< regaining its colour
  Vec2 aloft;              ///< how far above its place a thing of the sky is seen

 private:
  void create() override;
  void pressed() override;
  void step() override;
  void animationEnd(std::string_view) override { play("idle"); }
  void draw(Canvas& canvas) override;

  obj_col_cons1_control& level;
  bool grounded = true;  ///< it stands on the ground, and so casts a shadow there
  bool rooted = false;   ///< it grows there, or stands on its own track or dust
  Wobble put{*this};
  Squash blink{*this, 0.9f, 0.14f};
  Fade hide{*this};
};

/// The boulder that the middle place's still thing stands on. It grows in with that thing and fades out with it, so no
/// empty stand waits in the middle of the meadow before the things come or after they leave.
class obj_col_cons1_rock : public Scenery {
 public:
  explicit obj_col_cons1_rock(const obj_col_cons1_item& bearing);

 private:
  void step() override;

  Ref<const obj_col_cons1_item> thing;
};

/// Looks at each thing as it appears.
class obj_col_fox_cons1 : public ColoursFox {
 public:
  Callback onLookedAtAll;

 private:
  void animationEnd(std::string_view ended) override;
};

class obj_col_cons1_next : public ColoursNext {
 public:
  obj_col_cons1_next() : ColoursNext(colourCategory("tap_"), 6) { fadesIn = true; }

 private:
  void endLevel() override;
};

class obj_col_cons1_control : public ColoursGame {
 public:
  void itemTapped();
  void itemNamed();
  void leave();

 private:
  void create() override;
  Lines instruction() const override;
  void awaitMove() override;
  bool foxListens() const override { return count<obj_col_cons1_item>() == 3; }
  void showHand() override;
  void nextItem();
  void introduced();
  void turnGrey();

  std::array<int, 3> itms{0, 1, 2};  ///< the order of appearance
  int cur_itm = 0;                   ///< items made so far
  bool insp = true;                  ///< the praise is still to come
  Timer greyAgain{this, &obj_col_cons1_control::turnGrey};
  Timer firstHand{this, &obj_col_cons1_control::showHand};
  Timer levelEnd{this, [] { colNextLvl(); }};
};

}  // namespace brevik
