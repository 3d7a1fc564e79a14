// What the backpack's things and the meal's dishes have in common.
#pragma once

#include "courses/colours/frame.hpp"

namespace brevik {

/// Dragged to something that swallows it; dropped anywhere else, it flies home.
class HandedThing : public obj_drag {
 public:
  explicit HandedThing(const Picture& picture);

  bool hit = false;   ///< accepted
  bool hide = false;  ///< shrinking away

 protected:
  /// It was let go: set `hit`, and send it on its way.
  virtual void handedOver() = 0;
  /// It has reached the end of that way.
  virtual void arrived() = 0;

 private:
  void dropped() final;
  void step() override;
  void pathEnd() override;
};

/// One of the things not yet accepted, the earlier ones more often; null when there is none.
HandedThing* thingToHintAt();

}  // namespace brevik
