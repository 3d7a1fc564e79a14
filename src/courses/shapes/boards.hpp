// The two board games. The fox holds up a board, and the child answers it three times by tapping one of three things:
// the object that has the board's shape, or the shape that the board's object has.
#pragma once

#include "courses/shapes/kit.hpp"

namespace brevik {

class ShapesBoardFox : public ShapesFox {
 public:
  ShapesBoardFox() { restingAnim = "board_1_2"; }

  void lowerBoard();

  Callback onLowered;

 private:
  void animationEnd(std::string_view ended) override;
};

class ShapesBoardGame;

/// One of the three answers of a round.
class BoardAnswer : public mtObj {
 public:
  BoardAnswer(ShapesBoardGame& of, bool right, float fadeStep);

  const bool target;          ///< the right one
  bool md = false;            ///< answered rightly
  bool tap_incorect = false;  ///< answered wrongly, and grey
  bool destr = false;         ///< fading out

 protected:
  void pressed() override;
  void step() override;
  /// What a right tap looks and sounds like.
  virtual void reward() = 0;

  Ref<ShapesBoardGame> game;

 private:
  TapPulse tap{*this};
  float fadeOutStep;
};

class ShapesBoardGame : public ShapesLevel {
 public:
  explicit ShapesBoardGame(int boardShapes) : cycle(boardShapes) {}

  void answered();
  bool lastOfBoard() const { return kill == 3; }

  std::string shapes;  ///< on the board
  int killl = 0;       ///< boards finished

 protected:
  /// Puts a new picture of `shapes` on the board.
  virtual void dressBoard() = 0;
  /// Makes the three answers; the right one goes into `rightSlot`, from 0.
  virtual void deal(int rightSlot) = 0;
  virtual void offerNext() = 0;

  void begin(ShapesBoardFox& fox);

  Timer boardPause{this, [this] { holder->lowerBoard(); }};

 private:
  void pointAtMove() override;
  void nextBoard();
  void startRound();
  void boardLowered();
  void clearAnswers();

  ShapeCycle cycle;
  Ref<ShapesBoardFox> holder;
  Timer roundPause{this, &ShapesBoardGame::startRound};
  Timer answersLinger{this, &ShapesBoardGame::clearAnswers};
};

// Which object has the board's shape?

/// The blink around a right answer, and the ray from it to the board.
class obj_cometa : public ShapesEffect {
 public:
  obj_cometa(std::string_view picture, std::string_view name, Callback hit = {})
      : ShapesEffect(picture, -101, name), onHit(std::move(hit)) {}

 private:
  void animationEvent(std::string_view) override { onHit(); }

  Callback onHit;
};

class item_repeat2 : public BoardAnswer {
 public:
  item_repeat2(ShapesBoardGame& of, bool right, int inSlot, Callback rayHit)
      : BoardAnswer(of, right, 0.05f), slot(inSlot), onRayHit(std::move(rayHit)) {}

 private:
  void pressed() override;
  void reward() override;
  void draw(Canvas& canvas) override;

  int slot;  ///< from 1, on the left
  Callback onRayHit;
};

class obj_shapes_fox_repeat2 : public ShapesBoardFox {};

class obj_shapes_repeat2_next : public ShapesNext {
 public:
  obj_shapes_repeat2_next() : ShapesNext(9) {}
};

class obj_control_shapes_repeat2 : public ShapesBoardGame {
 public:
  obj_control_shapes_repeat2() : ShapesBoardGame(3) {}

  int slot_kill = 0;  ///< parts of the board's shape that are painted

 private:
  void create() override { begin(setUp<obj_shapes_fox_repeat2>("sh_repeat2")); }
  std::string instruction() const override { return "shapes/shapes_repeat_2"; }
  void foxTapped() override;
  void dressBoard() override;
  void deal(int rightSlot) override;
  void offerNext() override { showNext<obj_shapes_repeat2_next>(970); }
  void rayHit();
  void paint(int parts);
};

// Which shape has the board's object?

class obj_bulk : public ShapesEffect {
 public:
  explicit obj_bulk(std::string_view shape) : ShapesEffect("spr_bulk", 0, shape) {}
};

class item_repeat5 : public BoardAnswer {
 public:
  item_repeat5(ShapesBoardGame& of, std::string_view shape);

 private:
  void reward() override;
  void draw(Canvas& canvas) override;

  Picture spr;  ///< its shading
};

class obj_shapes_fox_repeat5 : public ShapesBoardFox {};

class obj_shapes_repeat5_next : public ShapesNext {
 public:
  obj_shapes_repeat5_next() : ShapesNext(9) {}
};

class obj_control_shapes_repeat5 : public ShapesBoardGame {
 public:
  obj_control_shapes_repeat5() : ShapesBoardGame(5) {}

 private:
  void create() override;
  std::string instruction() const override { return "shapes/shapes_repeat_5"; }
  void dressBoard() override;
  void deal(int rightSlot) override;
  void offerNext() override { showNext<obj_shapes_repeat5_next>(970); }
};

}  // namespace brevik
