// Everything in a room is an Object: a place, a picture, and handlers that the world calls each frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/world/path.hpp"

namespace brevik {

class Object;
struct Notice;

using Frames = int;
inline constexpr Frames kFramesPerSecond = 30;
constexpr Frames operator""_frames(unsigned long long count) { return Frames(count); }
constexpr Frames seconds(int count) { return count * kFramesPerSecond; }

/// A weak reference: it goes empty when its object is destroyed. Test it before use.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : target(object), alive(object ? object->alive : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class Child>
  requires std::is_convertible_v<Child*, T*> Ref(const Ref<Child>& other) : Ref(other.get()) {}

  T* get() const { return alive && *alive ? target : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  /// Destroys the object, if it is still there.
  void destroy() const {
    if (T* object = get()) object->destroy();
  }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

/// Something to run on an object later. It does nothing when empty, or once the object is gone.
class Callback {
 public:
  Callback() = default;
  template <class T, class Base>
  Callback(T* target, void (Base::*method)()) : Callback(target, [target, method] { (target->*method)(); }) {}
  Callback(Object* target, std::function<void()> run);

  explicit operator bool() const;
  void operator()() const;

 private:
  Ref<Object> owner;
  std::function<void()> action;
};

/// Counts frames for the object that it is a member of.
class Timer {
 public:
  template <class T, class Base>
  Timer(T* owner, void (Base::*method)()) : Timer(owner, [owner, method] { (owner->*method)(); }) {}
  explicit Timer(
      Object* owner, std::function<void()> onExpiry = [] {});
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Starts, or starts over. 1 is the next time that timers run; less stops it.
  void start(Frames frames);
  void stop() { remaining = 0; }
  bool running() const { return remaining > 0; }
  Frames left() const { return remaining; }

 private:
  friend class World;

  std::function<void()> action;
  Frames remaining = 0;
  int startedInRound = -1;
};

/// The drawing passes other than the ordinary one, in order. Those from `After` on draw into the window, over the
/// frame, and are in no screenshot; the last three measure from the view's top left.
enum class Pass { Before, Begin, End, After, GuiBegin, Gui, GuiEnd };

enum class Mask { Box, Circle, Precise };

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Handlers, in the order of a life and of a frame. The constructor runs before the object has a place in the
  // world, so anything that looks at the room or makes other objects belongs in `create`.
  virtual void create() {}
  virtual void roomStart() {}
  virtual void notice(const Notice&) {}
  virtual void beginStep() {}
  virtual void keyPressed(Key key);
  virtual void backKey() {}
  virtual void step() {}
  virtual void pathEnd() {}
  virtual void overlapStep() {}
  virtual void endStep() {}
  virtual void animationEvent(std::string_view /*name*/) {}
  /// At every pass. `ended` is the animation that ran out, whatever a parent's handler has started since.
  virtual void animationEnd(std::string_view /*ended*/) {}
  virtual void draw(Canvas& canvas) { drawSelf(canvas); }
  virtual void drawPass(Pass, Canvas&) {}
  virtual void roomEnd() {}
  /// On `destroy`, but not when the room's end drops the object.
  virtual void removed() {}

  /// Runs `removed`, and from then on nothing finds the object. Its memory lasts until the frame's handlers are done.
  void destroy();
  bool exists() const { return *alive; }
  std::string typeName() const;

  // Picture and animation. On a still picture the skeleton calls do nothing.
  const Picture& picture() const { return shown; }
  /// A different picture starts at frame 0; a skeleton in its first animation and the default skin.
  void setPicture(const Picture& picture);
  /// Starts an animation from its frame 0, even the one that is playing. It keeps the skin.
  void play(std::string_view animation);
  std::string_view animation() const;
  bool playing(std::string_view animation) const { return this->animation() == animation; }
  int frameCount() const;
  /// True in exactly one game frame of each pass, at speed 1.
  bool atFrame(int number) const { return int(frame + kTolerance) == number; }
  void holdLastFrame();
  void setSkin(std::string_view skin);
  std::string_view skin() const;
  void setMix(std::string_view from, std::string_view to, float seconds);
  void setSlotColor(std::string_view slot, Color color, float opacity = 1);
  /// Shows a picture in a slot, placed in the space of the slot's bone, until the skeleton is changed.
  void attach(std::string_view slot, const Picture& picture, Vec2 offset = {}, Vec2 size = {1, 1}, float turn = 0);
  /// From a bone's space into the room's.
  Affine bone(std::string_view name) const;
  Vec2 bonePosition(std::string_view name) const { return bone(name).offset; }
  const Skeleton* skeleton() const { return rig.get(); }

  Look look() const { return {scale, angle, tint, alpha, int(frame + kTolerance)}; }
  void drawSelf(Canvas& canvas) const { drawSelf(canvas, pos, look()); }
  /// Its current frame or pose, somewhere else or in another look.
  void drawSelf(Canvas& canvas, Vec2 at, const Look& how) const { drawPieces(canvas, at, how, true); }
  /// The same without the slots' own colours, for a shader that fills the shape with the tint.
  void drawSilhouette(Canvas& canvas, Vec2 at, const Look& how) const { drawPieces(canvas, at, how, false); }

  // Movement. `pathEnd` comes in the frame of arrival.
  void follow(Path path, float speed);
  void glideTo(Vec2 target, float speed) { follow(Path::line(pos, target), speed); }
  void stopMoving() { trip.reset(); }
  bool moving() const { return trip != nullptr; }
  /// 0 at the start of the last path, 1 at its end.
  float pathPosition() const { return pathShare; }

  // Collision.
  /// The upright box around its shape, in the room; empty without a picture or a `maskBox`.
  Rect box() const { return placement().bounds(localBox()); }
  /// Whether a room point lies on its shape.
  bool covers(Vec2 point) const { return covers(point, mask); }
  bool covers(Vec2 point, Mask shape) const;
  bool overlaps(const Object& other) const;

  Vec2 pos;
  Vec2 start;  ///< where it was made
  Vec2 scale{1, 1};
  float angle = 0;
  float direction = 0;  ///< of its last move along a path
  float alpha = 1;
  Color tint;
  float depth = 0;  ///< the smaller, the nearer the viewer
  bool visible = true;
  bool lasting = false;  ///< outlives its room
  float frame = 0;
  float frameSpeed = 1;
  Mask mask = Mask::Box;
  std::optional<Rect> maskBox;  ///< around the origin, unscaled; in place of the picture's box

 private:
  template <class T>
  friend class Ref;
  friend class Timer;
  friend class World;

  struct Trip {
    Path path;
    float speed;
    float done = 0;
  };
  struct Attached {
    Picture picture;
    Affine place;
  };

  Affine placement() const { return Affine::of(pos, scale, angle); }
  void drawPieces(Canvas& canvas, Vec2 at, const Look& how, bool slotColors) const;
  Rect localBox() const;
  bool solidAt(Vec2 local) const;
  void reportMissing(std::string_view what, std::string_view name) const;
  void move();
  void animate();

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  bool dying = false;
  std::vector<Timer*> timers;
  Picture shown;
  std::unique_ptr<Skeleton> rig;
  std::map<int, Attached> attached;  ///< by slot
  std::string standIn;               ///< an animation that was asked for and is not there
  int plays = 0;                     ///< changes of picture or animation so far
  std::unique_ptr<Trip> trip;
  float pathShare = 0;
};

}  // namespace brevik
