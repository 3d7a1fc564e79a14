// Routines that objects call to draw or animate themselves.
#pragma once

#include "engine/world/particles.hpp"

namespace brevik {

/// Centred on its position unless the anchor says otherwise.
inline constexpr TextStyle fnt_default{.size = 54};

/// The text with each "#" as a line break.
std::string withLineBreaks(std::string_view text);
void draw_text_outline_t(Canvas& canvas, Vec2 at, std::string_view text, Color color, Color outline, float scale,
                         float angle, const TextStyle& font = fnt_default);
inline void draw_text_outline(Canvas& canvas, Vec2 at, std::string_view text, Color color, Color outline,
                              const TextStyle& font = fnt_default) {
  draw_text_outline_t(canvas, at, text, color, outline, 1, 0, font);
}

/// A rim around an object's picture, in one draw call; the object draws itself over it.
void drawOutline(Canvas& canvas, const Object& object, Color color = kWhite, float radius = 3, float alpha = 1);
/// The object at its alpha as one picture: drawn whole into `sheet` and then laid down faded, so that its parts do not
/// show through one another. `sheet` is kept from frame to frame and grows as needed; `margin` takes in what the
/// object throws beyond its box.
void drawAsOne(Canvas& canvas, const Object& object, Surface& sheet, float margin = 40);
/// The object without colour: by `amount` from 0 to 1.
void drawDesaturated(Canvas& canvas, const Object& object, float amount = 1);

/// A pulse of scale over fifteen frames: set `pulse`, and call `spring` every frame.
struct Spring {
  bool pulse = false;   ///< one is under way
  bool pulse1 = false;  ///< in its shrinking half

  void spring(Object& object);
};

/// Starts an animation, and puts on a skin.
void anim_set(Object& object, std::string_view animation, std::string_view skin);

/// The flames and sparks that all torches of a room share.
class TorchParticles : public ParticleSystem {
 public:
  void create() override;

  Type part_fire;
  Type part_cinder;
};
/// The room's torch particles, made at the first call.
TorchParticles& init_particles();

}  // namespace brevik
