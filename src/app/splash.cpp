#include "app/splash.hpp"

#include "audio/sounds.hpp"
#include "core/drawing.hpp"
#include "core/room_change.hpp"
#include "core/shared.hpp"
#include "core/sprites.hpp"

namespace brevik {

void obj_startLoader::create() {
  setPicture(builtinSprite("spr_splash"));
  build() == Build::Desktop ? animationEnd({}) : jingle.start(1_frames);
}

void obj_startLoader::playJingle() { snd("snd_splash"); }

void obj_startLoader::animationEnd(std::string_view) {
  holdLastFrame();
  titled = true;
  loadDelay.start(2_frames);
}

void obj_startLoader::load() {
  loadWholeRunSkeletons();
  room_goto_f(Room::rm_check_lang);
}

void obj_startLoader::draw(Canvas& canvas) {
  drawSelf(canvas);
  if (!titled) return;
  canvas.text(shared().locale == "ru" ? "Загрузка..." : "Loading...", {512, 420}, fnt_default,
              {.scale = both(0.48f), .tint = {0, 27, 87}});
}

}  // namespace brevik
