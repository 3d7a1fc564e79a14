// What the first colours games share: the order of their colours, the fox with its board, and things on shadows.
#pragma once

#include "courses/colours/frame.hpp"

namespace brevik {

/// Red, yellow and blue in a random order, over and over.
class ColourPass {
 public:
  ColourPass() { shuffle(colors); }

  int colour() const { return colors[col_ind]; }
  /// Moves on to the next colour. True when that began a new pass.
  bool advance();
  /// The task's colour and two others of the eleven, in a random order.
  std::vector<int> withTwoOthers() const { return irandom_arr_inc(0, kColourCount - 1, 3, colour()); }

  std::array<int, 3> colors{0, 1, 2};
  int col_ind = 0;
};

/// Drops what the fox is saying, so that the end of that speech cannot undo what it does next.
void hush(obj_col_gameFox& fox);

/// Where one of a colour's three things, drawn at `scale`, touches the ground: below a picture, at an animal's feet.
Vec2 thingFoot(const Object& thing, Vec2 at, float scale);
/// The soft shadow under one of a colour's three things.
void drawThingShadow(Canvas& canvas, const Object& thing);

/// Rests with its board up, and answers a tap only then.
class BoardFox : public ColoursFox {
 public:
  BoardFox() { restingAnim = "board_1_2"; }

  virtual void raiseBoard();
  void lowerBoard();
  void celebrate();

  Callback onBoardUp;
  bool s_col = false;  ///< a task wants the board

 protected:
  void animationEnd(std::string_view ended) override;
};

}  // namespace brevik
