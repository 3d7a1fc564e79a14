// What the levels of the shapes course share: the hint protocol, the foxes, the next buttons and the pieces.
#pragma once

#include "core/colours.hpp"
#include "course/kit.hpp"
#include "courses/shapes/model.hpp"

namespace brevik {

/// The analytics event of the current room.
std::string shapesEvent();

/// "shapes/shapes_circle" + `ending`: a line about the shape being taught.
std::string shapeLine(std::string_view ending);

/// Any of the colours but white.
inline Color anyShapeTint() { return col_ret(randomInt(0, 9)); }

class ShapesFox : public LevelFox {
 public:
  /// Breaks off a speech, whose end would otherwise cut into what the fox does next.
  void hush();
  /// The dance with its sound, and with `voice` a praise line.
  void celebrate(bool voice = true);
};

/// Each level's button is a one-line child.
class ShapesNext : public obj_col_btnNext {
 public:
  /// `stepsPerRound` divides the controller's `loop_cnt` for the "loop" event.
  explicit ShapesNext(int stepsPerRound, std::optional<float> atDepth = {}, Walk how = Walk::No)
      : divisor(stepsPerRound), ownDepth(atDepth), walk(how) {
    fadesIn = true;
  }

  void create() override;
  void activate() override;

 private:
  std::string event = shapesEvent();
  int divisor;
  std::optional<float> ownDepth;
  Walk walk;
};

/// Serves three levels: tap the objects, big and small, and tracing.
class obj_shapes_cons2_next : public ShapesNext {
 public:
  obj_shapes_cons2_next() : ShapesNext(currentRoom() == Room::rm_shapes_repeat3 ? 5 : 3) {}
};

/// A level whose fox says what to do: at the start, when it is tapped, and as a hint.
class ShapesLevel : public obj_game_control {
 public:
  void hintDue() override;
  void showHand() final;

  /// The child is expected to act from now, as long as the level gives hints.
  void awaitMove();

  Ref<ShapesFox> cha;
  Ref<obj_background_tiled> bak;

 protected:
  virtual std::string instruction() const = 0;
  /// Shows the hand on the next move, if there is one.
  virtual void pointAtMove() = 0;
  virtual bool wantsHint() const { return !goalReached(); }
  virtual void foxTapped();

  /// Starts the sound session, and makes the background (unless `tile` is empty) and the fox.
  template <class Fox>
  Fox& setUp(std::string_view tile, Vec2 foxPlace = kFoxPlace) {
    obj_game_control::create();
    if (!tile.empty()) bak = spawn<obj_background_tiled>(roomCentre(), sprite(tile), col_bg());
    auto& fox = spawn<Fox>(foxPlace);
    fox.onTap = {this, &ShapesLevel::foxTapped};
    fox.onDanced = {this, &ShapesLevel::awaitMove};
    cha = fox;
    return fox;
  }

  /// Makes the level's next button, unless it is there.
  template <class Next>
  void showNext(float x, float y = view().bottom - 100) {
    if (goalReached()) return;
    stopHint();
    spawn<Next>({x, y});
  }

  void instruct(const Callback& onEnd = {}) { foxSpeak({instruction()}, onEnd); }
  /// A round begins. On the first run the hand shows at once.
  void startHints();
  void pointAt(mtObj* item);
  void pointFrom(mtObj& item, Vec2 to, float handDepth = -100);
  /// The same, with the finger at `grip` from the item's middle.
  void pointFrom(mtObj& item, Vec2 grip, Vec2 to);
  /// Sends a move of the child's under the key that the arguments make.
  template <class... Numbers>
  void report(fmt::format_string<Numbers...> key, Numbers... numbers) {
    reportMove(shapesEvent(), fmt::format(key, std::move(numbers)...));
  }

  bool voiceFirst = true;  ///< the visit's first hint comes without a hand
};

/// Deals the first few shapes in a random order, again and again, and never the same one twice in a row.
class ShapeCycle {
 public:
  explicit ShapeCycle(int shapes) : size(shapes) {}
  std::string next();

 private:
  int size;
  std::vector<std::string_view> left;
  std::string_view previous;
};

/// `count` different shapes of the first `among`, in a random order, and without `except`.
std::vector<std::string> drawShapes(int count, int among, std::string_view except = {});

/// The answer to a tap: the scale falls to 0.85, and then rises to 1.
class TapPulse {
 public:
  explicit TapPulse(Object& of) : object(of) {}
  void start() { goal = kLowest; }
  void step();

 private:
  static constexpr float kLowest = 0.85f;

  Object& object;
  std::optional<float> goal;
};

/// A skeleton that plays once and goes.
class ShapesEffect : public Scenery {
 public:
  /// Without an animation's name it plays its first.
  ShapesEffect(std::string_view picture, float atDepth, std::string_view name = {});
  void animationEnd(std::string_view) override { destroy(); }
};

/// Gives an object the white picture of a shape in a tint, and returns the shading to draw over it.
Picture dressAsShape(Object& object, std::string_view shape, Color tint);

/// Something that the child drags. It fades in, stays in view, and glides home when it is let go.
class ShapesPiece : public obj_drag {
 public:
  explicit ShapesPiece(ShapesLevel& of) : level(of) {}

  void create() override;
  void pressed() override;
  void released() override;
  void step() override;
  void pathEnd() override { depth = restDepth; }
  void endStep() override;
  void draw(Canvas& canvas) override;

  /// Makes it a plain shape.
  void become(std::string_view shape, Color color, float size = 1);

  std::string name;    ///< its shape
  Picture spr;         ///< its shading
  bool busy = false;   ///< placed: it takes no more touches
  bool destr = false;  ///< fading out

 protected:
  static constexpr float kGlideSpeed = 20;

  /// It was let go without having been placed.
  void dropped() override;
  /// It has found its place: the drag ends, for good.
  void settle();

  Ref<ShapesLevel> level;
  float restDepth = -10;
  float heldDepth = -90;
  float fadeOutStep = 0.05f;
};

}  // namespace brevik
