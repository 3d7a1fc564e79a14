// Find the shapes: three objects of one shape hide in a scene, and the child taps each.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

class bg_repeat9 : public Scenery {
 public:
  bg_repeat9() : Scenery({}, 100) {}
};

/// One hidden object.
class item_repeat9 : public mtObj {
 public:
  item_repeat9(const Picture& picture, Callback found);

  bool md = false;  ///< found

 private:
  void create() override { snd_itemAppear(); }
  void pressed() override;
  void step() override { tap.step(); }
  void draw(Canvas& canvas) override;

  Callback onFound;
  TapPulse tap{*this};
};

class obj_shapes_fox_repeat9 : public ShapesFox {};

class obj_shapes_repeat9_next : public ShapesNext {
 public:
  obj_shapes_repeat9_next() : ShapesNext(12, -121) {}
};

class obj_control_shapes_repeat9 : public ShapesLevel {
  void create() override;
  std::string instruction() const override;
  void pointAtMove() override;
  void startScene();
  void objectFound();
  void endScene();

  std::array<int, 7> sh_arr{0, 1, 2, 3, 4, 5, 6};  ///< the scenes in play order, as indices into `kShapes`
  size_t sh_ind = 0;
  int killl = 1;  ///< the scene being played, from 1
  Ref<bg_repeat9> scene;
  Timer scenePause{this, &obj_control_shapes_repeat9::endScene};
};

}  // namespace brevik
