/*
 * Settles a drop by the `hit` that handedOver() sets: an accepted thing starts to shrink once its
 * path ends, and destroys itself when faded out.
 */
#include "courses/colours/handed_thing.hpp"

namespace brevik {

HandedThing::HandedThing(const Picture& picture) {
  setPicture(picture);
  depth = -1;
}

void HandedThing::dropped() {
  handedOver();
  hit ? snd_dragSucc() : snd_dragFail();
}

void HandedThing::step() {
  obj_drag::step();
  if (!hide) return;
  if (fadeOut(*this, 0.2f)) return destroy();
  scale = both(mix(0.4f, 1.f, alpha));
}

void HandedThing::pathEnd() {
  hide = hit;
  if (!hit) depth = -1;
  arrived();
}

HandedThing* thingToHintAt() {
  HandedThing* chosen = nullptr;
  for (auto& thing : all<HandedThing>()) {
    if (thing.hit) continue;
    chosen = &thing;
    // Should no draw stop the loop, the last candidate stands.
    if (randomInt(0, 3) == 0) break;
  }
  return chosen;
}

}  // namespace brevik
