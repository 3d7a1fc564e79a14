// A hungry animal comes without its colour, and the apple of that colour gives it back.
#pragma once

#include "courses/colours/frame.hpp"
#include "engine/world/particles.hpp"

namespace brevik {

class obj_control_col_rpt9;

class obj_col_rpt9_back : public Scenery {
 public:
  obj_col_rpt9_back() : Scenery(sprite("spr_col_rpt9_back"), kBackgroundDepth) {}
};

class obj_col_rpt9_char : public Object {
 public:
  obj_col_rpt9_char(obj_control_col_rpt9& of, int colour) : col_i(colour), level(of) {}

  /// It stands, and has not been fed.
  bool waiting() const { return !moving() && !colorf; }
  Vec2 mouth() const;
  void eat();

  const int col_i;
  float de_col = 1;  ///< how much of its colour is missing

 private:
  void create() override;
  void step() override;
  void pathEnd() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;
  SoundId makeSound(std::string_view occasion, SoundOptions how = {}) const;
  void walkOff();

  void drawWish(Canvas& canvas) const;

  obj_control_col_rpt9& level;
  bool colorf = false;  ///< fed
  float wish = 0;       ///< how far the thought of its apple has come up, 0 to 1
  SoundId hung_snd;
};

/// The bush at the top of the road, that rustles while the hungry animals are on their way.
class obj_col_rpt9_bush : public Scenery {
 public:
  obj_col_rpt9_bush() : Scenery(builtinSprite("spr_apple_bush"), 0.5f) {}

  bool rustling = true;

 private:
  void step() override;

  float shake = 0;  ///< the rustle's phase
};

/// While the fox announces them, the first hungry animal peeks over the bush now and then, still grey.
class obj_col_rpt9_peek : public Object {
 public:
  explicit obj_col_rpt9_peek(int colour);

 private:
  void step() override;
  void draw(Canvas& canvas) override;

  const int col;
  Vec2 hidden;     ///< where it stands behind the bush
  float peek = 0;  ///< its bobbing phase
};

class obj_col_rpt9_apple : public ColoursDrag {
 public:
  obj_col_rpt9_apple(obj_control_col_rpt9& of, int colour, bool right);

  const int color;
  const bool valid;  ///< of the animal's colour

 private:
  void pickedUp() override;
  void dropped() override;
  void step() override;
  void pathEnd() override;

  obj_control_col_rpt9& level;
  bool spray = true;  ///< leaves fly when it next moves
};

class obj_col_rpt9_fox : public ColoursFox {};

class obj_col_rpt9_next : public ColoursNext {
 public:
  obj_col_rpt9_next() : ColoursNext("clrs+feed_animals", 3) {}
};

class obj_control_col_rpt9 : public ColoursGame {
 public:
  void countApple();
  void shakeLeaves(Vec2 at);
  void animalGone();

  Ref<obj_col_rpt9_char> animal;

 private:
  void create() override;
  Lines instruction() const override { return {"colors/rep9_feed"}; }
  void awaitMove() override;
  void showHand() override;
  void callAnimal();
  void dropLeaf();

  std::vector<int> cols;
  int col_ind = 0;
  int itr_cnt = 0;  ///< animals that have left
  void rustle();

  Ref<obj_col_rpt9_bush> bush;
  Ref<ParticleSystem> leaves;
  ParticleSystem::Type fallingLeaf;
  ParticleSystem::Type flyingLeaf;
  Timer leafFall{this, &obj_control_col_rpt9::dropLeaf};
  Timer bushRustle{this, &obj_control_col_rpt9::rustle};
  Timer celebration{this, [this] {
                      showNextButton<obj_col_rpt9_next>();
                      animalGone();
                    }};
};

}  // namespace brevik
