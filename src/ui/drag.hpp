// Things that the child drags, and the hands that show where to tap and to drag.
#pragma once

#include "core/touch.hpp"

namespace brevik {

/// Follows its finger at the offset where it was grabbed. Whatever writes `mt_mouse` moves it, a hint hand too.
class obj_drag : public mtObj {
 public:
  void pressed() override;
  void step() override;
  /// Ends the drag, and only a drag that was under way calls `dropped`.
  void released() override;

  bool md = false;  ///< being dragged
  Vec2 grab;        ///< its position less the finger's, at the press
  float mda = 0;    ///< its angle at the press

 protected:
  /// Takes the press from a glide that is under way, and comes to the front at `heldDepth`.
  void pickUp(float heldDepth);
  /// It was let go while it was being dragged: a drop test, a glide home, a sound.
  virtual void dropped() {}
};

/// A pointing hand. It stands 30 units below the spot that it is made at, and fades when it is done.
class HintHand : public Object {
 public:
  void create() override;
  void step() override;

  bool hide = false;  ///< fading out

 protected:
  void finish();
};

/// Taps twice.
class obj_tapHand_path : public HintHand {
 public:
  void create() override;
  void animationEnd(std::string_view) override;

  int tcnt = 1;  ///< taps after this one
};

/// The same in front of a level's items.
class obj_tapHand : public HintHand {
 public:
  void create() override;
  void animationEnd(std::string_view) override;

  int tcnt = 1;        ///< taps after this one
  bool invis = false;  ///< it taps on until it is destroyed
};

/// Its creator sends it along a path.
class obj_dragHand : public HintHand {
 public:
  void create() override;
  void pathEnd() override;
  void removed() override { delobj.destroy(); }

  Ref<Object> delobj;  ///< goes when the hand does
  Callback onArrival;
};

}  // namespace brevik
