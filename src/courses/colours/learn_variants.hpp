// Three other ways to meet a colour: a balloon that fills with it, a card to rub clear, and a card to complete.
// They have no fox and no next button, and end by themselves.
#pragma once

#include "courses/colours/frame.hpp"

namespace brevik {

/// The balloon: pull its rope, then tap it.
class obj_bg_learn : public mtObj {
 public:
  enum class Stage { Arriving, Rope, Pulled, Colouring, Balloon, Leaving };
  Stage stage = Stage::Arriving;

 private:
  void create() override;
  void pressed() override;
  void animationEnd(std::string_view ended) override;
};

class obj_learn_kard : public Scenery {
 public:
  explicit obj_learn_kard(const Picture& card) : Scenery(card, 10) {}

 private:
  /// The finished puzzle's hop for joy settles into breathing.
  void animationEnd(std::string_view ended) override {
    if (ended == "action") play("idle");
  }
};

class obj_learn_plashka : public Scenery {
 public:
  obj_learn_plashka() : Scenery(sprite("spr_col_plashka"), -15) {}

  /// Slides away off the side of the room once its pieces are gone.
  void leave() { leaving = true; }

 private:
  void step() override;
  void pathEnd() override { destroy(); }

  bool leaving = false;
};

/// The cover over the card. The trail follows the finger smoothly, while what has been rubbed is counted by cells.
class obj_learn_drawing : public obj_drag {
 public:
  static constexpr float kCell = 22;

  explicit obj_learn_drawing(const obj_learn_kard& inst) : card(inst.box()) {}
  void showStroke();

  const Rect card;
  int count = 0;  ///< cells rubbed
  bool finish = false;

 private:
  void create() override;
  void pressed() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void markCell();
  void rebuild(Canvas& canvas) const;
  void rub(Canvas& canvas, Vec2 from, Vec2 to) const;
  void dropStroke();

  const Picture brush = builtinSprite("spr_brush_col_learn");
  int columns = 0;
  int rows = 0;
  std::vector<bool> grid;
  Surface cover;
  Vec2 lastRubbed;
  Ref<obj_dragHand> drawhelper;  ///< the hand whose stroke shows, and does not count
  bool fdraw = false;            ///< the cover must be redrawn from the grid
  Timer levelEnd{this, [] { colNextLvl(Walk::Yes); }};
};

/// A puzzle piece. Only the one that fits has a `point`.
class obj_learn_col_obj : public obj_drag {
 public:
  explicit obj_learn_col_obj(const Picture& piece);

  std::optional<Vec2> point;
  Callback onFitted;
  bool busy = false;     ///< gliding
  bool isscore = false;  ///< dropped on its place
  /// Once the card is whole the spare pieces shrink and fade away instead of blinking out.
  void leave();

 private:
  bool leaving = false;
  void pressed() override;
  void step() override;
  void dropped() override;
  void pathEnd() override;
};

class obj_learn_control : public obj_game_control {
  void create() override;
  void hintDue() override;
  void startPuzzle();
  void showPuzzleMove();
  void puzzleSolved();
  void endPuzzle();

  Ref<obj_learn_kard> card;
  Ref<obj_learn_drawing> cover;
  Ref<obj_learn_col_obj> missingPiece;
  Timer puzzlePause{this, &obj_learn_control::endPuzzle};
};

}  // namespace brevik
