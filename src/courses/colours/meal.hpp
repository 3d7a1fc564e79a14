// The child feeds the hungry fox five dishes from its table.
#pragma once

#include "courses/colours/handed_thing.hpp"

namespace brevik {

class obj_way_control_3;

class obj_way3_table : public Scenery {
 public:
  obj_way3_table() : Scenery(sprite("spr_way3_table")) {}
};

class obj_way3_item : public HandedThing {
 public:
  obj_way3_item(obj_way_control_3& of, std::string_view kind);

  const std::string_view item;

 private:
  void pressed() override;
  void endStep() override;
  void handedOver() override;
  void arrived() override;

  obj_way_control_3& level;
};

class obj_way3_fox : public obj_col_gameFox {
 public:
  explicit obj_way3_fox(obj_way_control_3& of);

  void askForFood(Callback onEnd);
  /// Stops talking, unless it has started on a dish meanwhile.
  void rest();
  void eatDish();
  void thank();

  bool eat = false;  ///< an eating animation runs
  bool fed = false;  ///< has eaten up a meal, and not yet started on the next

  /// Its rest opens on a hungry look, which has eased away by here; once fed, it rests from here on, content.
  static constexpr float kContentFrom = 54;

 private:
  void pressed() override;
  void animationEnd(std::string_view ended) override;
  void restAtEase();

  obj_way_control_3& level;
};

class obj_way3_next : public ColoursNext {
 public:
  obj_way3_next() : ColoursNext("clrs+meal", 5, Walk::No) {}
};

class obj_way_control_3 : public obj_game_control {
 public:
  void dishFed();
  void dishEaten();
  void awaitMove();

 private:
  void create() override;
  void hintDue() override { fox->askForFood({this, &obj_way_control_3::showHand}); }
  void showHand() override;
  void startMeal();
  void serve();
  void nextMeal();

  Ref<obj_way3_fox> fox;
  std::vector<int> rips;  ///< the kinds, in the order that they are served
  int item_ind = 0;       ///< dishes of this meal served
  Timer beforeNextMeal{this, &obj_way_control_3::nextMeal};
};

}  // namespace brevik
