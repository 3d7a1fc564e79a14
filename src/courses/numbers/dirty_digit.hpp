// The digit that a wave covers with leaves and dirt, and the layers through which it is cleaned.
#pragma once

#include "courses/numbers/meet_number.hpp"

namespace brevik {

/// The points of a number's strokes in the room, in the order of writing.
std::vector<Vec2> strokePath(std::string_view number);

class obj_leaf : public Object {
 public:
  obj_leaf(const Picture& leaves, float atDepth, Ref<ParticleSystem> air);

 private:
  void removed() override;

  Ref<ParticleSystem> particles;
};

class obj_main : public Object {
 public:
  enum Stage { kBroom = 1, kBrush, kTowel };

  void soil();
  void shine();
  void paint(Vec2 at);
  void ensureMask();
  void renewMask();
  void brushDone();
  void towelDone();
  /// The last wave has run back off the shining number.
  void uncovered();
  void backUp();

  std::string num;
  std::vector<Vec2> path;
  int stage = kBroom;

 private:
  void create() override;
  void step() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;
  void removed() override { leafParticles.destroy(); }
  Surface layerOf(const Picture& content, const Picture& erased = {}) const;
  void rebuildLostLayers();

  Picture numbers, dirt_0, water_0;  ///< the clean digit, its dirt and its water
  Rect area;                         ///< of those pictures and of the layers
  Surface digit;                     ///< the dirt
  Surface digit2;                    ///< the water
  Surface cream_surf_2;              ///< the mask
  Picture spr_buffer, spr_buffer_digit1, spr_buffer_digit2;
  Ref<ParticleSystem> leafParticles;
  Timer untilWave{this, &obj_main::sendWave};
  bool shone = false, praised = false;  ///< the stage ends once both are over

  void sendWave();
  void praiseHeard();
};

class obj_wave : public Scenery {
 public:
  enum class Mode { Dirtying, Final };
  obj_wave(obj_main& over, Mode how) : Scenery(sprite("spr_wave"), -110), mode(how), digit(over) {}

 private:
  void create() override { sound.start(20_frames); }
  void step() override;
  void animationEnd(std::string_view) override;

  Mode mode;
  Ref<obj_main> digit;
  Timer sound{this, [] { snd("numbers_wave"); }};
};

}  // namespace brevik
