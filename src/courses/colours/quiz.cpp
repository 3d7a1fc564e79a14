#include "courses/colours/quiz.hpp"

namespace brevik {

bool ColourPass::advance() {
  if (++col_ind < std::ssize(colors)) return false;
  *this = {};
  return true;
}

void hush(obj_col_gameFox& fox) {
  destroyAll<VoiceQueue>();
  fox.col_fox_help = false;
  if (fox.speaking()) fox.play(fox.col_fox_speak_anim);
}

Vec2 thingFoot(const Object& thing, Vec2 at, float scale) {
  constexpr float kAnimalFeet = 15;
  // A still picture stands on the lowest of its paint, not on the edge of its frame: a wide sweet fills less of its
  // height than a tall one.
  const Picture& picture = thing.picture();
  const float below = picture.isSkeleton() ? kAnimalFeet : picture.art().stored.bottom - picture.origin().y;
  return at + Vec2{0, below * scale};
}

void drawThingShadow(Canvas& canvas, const Object& thing) {
  canvas.draw(sprite("spr_col_fox_shadow"), thingFoot(thing, thing.pos, thing.scale.y),
              {.scale = thing.scale, .alpha = thing.alpha});
}

void BoardFox::raiseBoard() {
  hush(*this);
  s_col = true;
  play("board_1_1");
  snd("snd_board_up");
}

void BoardFox::lowerBoard() {
  hush(*this);
  s_col = false;
  play("board_1_3");
  snd("snd_colours_board_down");
}

void BoardFox::celebrate() {
  hush(*this);
  cheer(Cheer::Either);
  speakLine(playing("happy_1_1") ? "common/insp_laugh" : "common/insp2");
}

void BoardFox::animationEnd(std::string_view ended) {
  returnToAnim = "idle";
  ColoursFox::animationEnd(ended);
  if (ended == "board_1_1") {
    play(restingAnim);
    onBoardUp();
  } else if (ended == "board_1_3") {
    play("idle");
  }
}

}  // namespace brevik
