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
  listWholeRunSkeletonsWithNextRoom();
  room_goto_f(Room::rm_check_lang);
}

void obj_startLoader::draw(Canvas& canvas) {
  drawSelf(canvas);
  if (!titled) return;
  // On the game's white rim, like its other titles, so that it reads over the meadow.
  draw_text_outline_t(canvas, {512, 420}, shared().locale == "ru" ? "Загрузка..." : "Loading...", {0, 27, 87}, kWhite,
                      0.48f, 0);
}

}  // namespace brevik
