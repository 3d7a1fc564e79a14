// Sadness and calmness: a vase or a hive has broken, and the child puts its five parts together and glues them.
// In the calmness story the child first does three calming things, in the order in which they are asked for.
#pragma once

#include "courses/emotions/pieces.hpp"

namespace brevik {

/// A broken part.
class emotions_item_repeat1 : public PicturePart {
 public:
  emotions_item_repeat1(EmotionsStage& of, int number, Vec2 goal);
  bool takesPress() const override { return PicturePart::takesPress() && !moving(); }

 private:
  void landed() override;
};

/// Makes a part as easy to take as its whole slot.
class em1_podklad : public mtObj {
 public:
  explicit em1_podklad(emotions_item_repeat1& of);
  Ref<emotions_item_repeat1> part;

 private:
  void pressed() override;
  void endStep() override;
};

/// The glue tube.
class emotions_item1_repeat1 : public StoryItem {
 public:
  explicit emotions_item1_repeat1(EmotionsStage& of);

 private:
  void step() override;
  void landed() override { destroy(); }
};

/// The tube running along the seams.
class em1_kley : public Scenery {
 public:
  /// `along` is the animation that follows the seams of the thing mended.
  em1_kley(std::string_view along, Callback done) : Scenery(sprite("spr_kley"), -100), onDone(std::move(done)) {
    play(along);
  }

 private:
  void animationEnd(std::string_view) override;
  Callback onDone;
};

class obj_emotions_fox_repeat1 : public EmotionsFox {
 public:
  obj_emotions_fox_repeat1() : EmotionsFox(-98) {}
};

class emotions_control_game_repeat1 : public EmotionsStage {
 public:
  explicit emotions_control_game_repeat1(Callback mended) : onMended(std::move(mended)) {}
  bool waiting() const override { return told && lastFreeItem() != nullptr; }

 private:
  void create() override;
  void draw(Canvas& canvas) override;
  std::string instruction() const override;
  void pointAtMove() override;
  void layOutParts();
  void partsExplained();
  void partPlaced();
  void offerGlue();
  void glue();
  void glued();

  Callback onMended;
  bool told = false;  ///< the fox has said what to do with the parts
  bool draw_contour = false;
  bool mode_help = false;     ///< the glue step: the thing is shown whole
  bool hide_contour = false;  ///< the seams are fading
  float alph = 1;             ///< of the seams
};

/// The outline that the parts are laid into. It lies under them, so that a placed part keeps its own colours.
class em1_contour : public Object {
 public:
  explicit em1_contour(emotions_control_game_repeat1& of);

 private:
  void endStep() override;
  void draw(Canvas& canvas) override;

  Ref<emotions_control_game_repeat1> game;
};

/// One calming thing to do.
class btn_em7 : public obj_btn {
 public:
  explicit btn_em7(int number);

  const int ind;
  bool asked = false;
  bool busy = false;   ///< used
  bool destr = false;  ///< fading out
  Callback onPress;

 private:
  void pressed() override;
  void step() override;
  void draw(Canvas& canvas) override;
};

class emotions_control_repeat1 : public EmotionsStage {
 public:
  bool waiting() const override { return askedButton() != nullptr; }
  /// The calming thing that the child is to do now, or null.
  static btn_em7* askedButton();

 private:
  void create() override;
  void step() override;
  void animationEnd(std::string_view ended) override;
  void draw(Canvas& canvas) override;
  std::string instruction() const override { return std::to_string(st); }
  void pointAtMove() override;
  void tellOpening();
  void showButtons();
  void ask(Callback onAsked);
  void buttonUsed(btn_em7& button);
  void askNext();
  void playSecondPart();
  void beginPuzzle();
  void startGame();
  void backToMovie();
  void endStory();

  Timer opening{this, &emotions_control_repeat1::tellOpening};
  Timer calming{this, &emotions_control_repeat1::askNext};
  Timer secondPart{this, &emotions_control_repeat1::playSecondPart};
  Timer gameDelay{this, &emotions_control_repeat1::startGame};
  int st = 2;  ///< the prompt that asks for button `st` - 1
  bool puzzleBegun = false;
  StoryEnd ending;
};

}  // namespace brevik
