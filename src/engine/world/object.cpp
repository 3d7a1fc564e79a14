/*
 * Gives objects their picture, animation, movement, drawing and collision. For a skeleton,
 * drawing, bone places and hit tests all use the pose at `frame`, so they agree with one another.
 * `alive` is shared with the Refs to an object and tells them when it is gone, and `plays` goes up
 * with each change of picture or animation, so that animate notices when a handler has started
 * something else.
 */
#include "engine/world/object.hpp"

#include <cxxabi.h>
#include <fmt/core.h>

#include <utility>

#include "engine/events.hpp"
#include "engine/world/world.hpp"

namespace brevik {
namespace {

/// A missing animation still ends, so that a chain of them never sticks.
constexpr Frames kStandInLength = 30;
constexpr float kOverlapGrid = 2;
// Keeps a trip going where the path's own speed is 0: at speed 4, a step is at least 0.04.
constexpr float kSlowestShare = 0.01f;

}  // namespace

Callback::Callback(Object* target, std::function<void()> run) : owner(target), action(std::move(run)) {}

Callback::operator bool() const { return owner && action; }

void Callback::operator()() const {
  // A copy, since the action may give this callback a new value.
  if (*this) std::function<void()>{action}();
}

// The owner keeps a bare pointer to the timer, so the two must live equally long, as a member
// does.
Timer::Timer(Object* owner, std::function<void()> onExpiry) : action(std::move(onExpiry)) {
  owner->timers.push_back(this);
}

void Timer::start(Frames frames) {
  remaining = std::max(0, frames);
  startedInRound = world().timerRound();
}

// Covers objects dropped without destroy. The flag itself lives on for as long as a Ref holds it.
Object::~Object() { *alive = false; }

void Object::keyPressed(Key key) {
  if (key == Key::Backspace) backKey();
}

void Object::destroy() {
  // `dying` is set before `removed` runs, so a destroy from inside that handler returns at once.
  // Refs still find the object until the handler is done.
  if (!exists() || std::exchange(dying, true)) return;
  removed();
  *alive = false;
}

std::string Object::typeName() const {
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = full ? full.get() : "";
  // Template arguments go first, since they may contain colons: "brevik::Door<brevik::Key>"
  // becomes "brevik::Door", then "Door".
  name = name.substr(0, name.find('<'));
  return std::string(name.substr(name.rfind(':') + 1));
}

void Object::reportMissing(std::string_view what, std::string_view name) const {
  missing(what, fmt::format("{} in {}", name, shown.name()));
}

void Object::setPicture(const Picture& picture) {
  // Setting the same picture again leaves the running animation alone.
  if (picture == shown) return;
  shown = picture;
  rig = picture.isSkeleton() ? std::make_unique<Skeleton>(picture.art().skeleton) : nullptr;
  attached.clear();
  standIn.clear();
  frame = 0;
  ++plays;
}

void Object::play(std::string_view animation) {
  if (!rig && !shown.isPlaceholder()) return;
  // The rig gets the old frame, so this must come before the reset to 0.
  const bool known = rig && rig->play(animation, frame);
  if (rig && !known) reportMissing("animation", animation);
  standIn = known ? std::string() : std::string(animation);
  frame = 0;
  ++plays;
}

std::string_view Object::animation() const { return rig && standIn.empty() ? rig->animation().name : standIn; }

int Object::frameCount() const {
  if (!standIn.empty() || shown.isPlaceholder()) return kStandInLength;
  return rig ? rig->animation().frames : shown.frames();
}

// The speed stays 0 through a later play or setPicture, since neither changes it.
void Object::holdLastFrame() {
  frame = float(std::max(0, frameCount() - 1));
  frameSpeed = 0;
}

void Object::setSkin(std::string_view skin) {
  if (rig && !rig->setSkin(skin)) reportMissing("skin", skin);
}

std::string_view Object::skin() const { return rig ? rig->skin() : std::string_view{}; }

void Object::setMix(std::string_view from, std::string_view to, float seconds) {
  if (rig) rig->setMix(from, to, seconds * kFramesPerSecond);
}

void Object::setSlotColor(std::string_view slot, Color color, float opacity) {
  if (rig && !rig->setSlotColor(slot, color, opacity)) reportMissing("slot", slot);
}

void Object::attach(std::string_view slot, const Picture& picture, Vec2 offset, Vec2 size, float turn) {
  if (!rig) return;
  if (!rig->attach(slot)) return reportMissing("slot", slot);
  // Stored under the slot's number, by which drawPieces looks it up.
  attached[*rig->data().slot(slot)] = {picture, Affine::of(offset, size, turn)};
}

Affine Object::bone(std::string_view name) const {
  if (!rig) return placement();
  if (const auto index = rig->data().bone(name)) return placement() * rig->pose(frame).bones[*index];
  reportMissing("bone", name);
  return placement();
}

void Object::drawPieces(Canvas& canvas, Vec2 at, const Look& how, bool slotColors) const {
  if (!rig) return canvas.draw(shown, at, how);
  if (how.alpha <= 0) return;
  const Affine place = Affine::of(at, how.scale, how.angle);
  // Each piece is a copy, so whitening its tint leaves the pose as it was.
  for (Pose::Piece piece : rig->pose(frame).pieces) {
    if (!slotColors) piece.tint = kWhite;
    if (piece.region) {
      canvas.drawPiece(shown.art(), piece, place, how.tint, how.alpha);
    } else {
      const Attached& own = attached.at(piece.slot);
      canvas.drawPlaced(own.picture, place * piece.transform * own.place, how.tint * piece.tint,
                        std::min(how.alpha, 1.f) * piece.alpha);
    }
  }
}

void Object::follow(Path path, float speed) {
  // The object jumps to the start at once. A trip under way is replaced without its `pathEnd`.
  pos = path.at(0).at;
  pathShare = 0;
  trip = std::make_unique<Trip>(Trip{std::move(path), speed});
}

void Object::move() {
  if (!trip) return;
  const float length = trip->path.length();
  trip->done += trip->speed * std::max(kSlowestShare, trip->path.at(trip->done).speed);
  // With length 10, speed 4 and a path speed of 1, `done` is 4, 8, then 12, and the third move
  // lands on 10. A path of length 0 arrives on its first move, before anything is divided by the
  // length.
  const bool arrived = trip->done >= length - 10 * kTolerance;
  const Vec2 next = trip->path.at(arrived ? length : trip->done).at;
  if (next != pos) direction = directionTo(pos, next);
  pos = next;
  pathShare = arrived ? 1 : trip->done / length;
  if (!arrived) return;
  // Cleared before the handler, which may call follow; the other way round, the new trip would be
  // lost.
  trip.reset();
  pathEnd();
}

void Object::animate() {
  if (rig) rig->advanceMix();
  const auto count = float(frameCount());
  if (frameSpeed == 0 || (!rig && count <= 1)) return;
  const float from = frame;
  frame += frameSpeed;
  const float to = frame;
  const bool ended = frame >= count - kTolerance || frame < 0;
  // Carries the remainder into the next pass: of 10 frames, 10.5 becomes 0.5 and, playing
  // backwards, -0.5 becomes 9.5. The limit at 0 catches an end reached just within the tolerance.
  if (ended) frame = std::max(0.f, frame - count * std::floor((frame + kTolerance) / count));

  const int pass = plays;
  if (rig && standIn.empty()) {
    // A handler may call setPicture, which replaces both `shown` and the rig, while this loop is
    // still on the old events.
    const Picture keepsTheEvents = shown;
    for (const auto& [at, name] : rig->animation().events) {
      // From frame 3 to 4, an event at 3 runs now and one at 4 waits. When the pass ends, the
      // remaining ones run too.
      if (at < from || (at >= to && !ended)) continue;
      animationEvent(name);
      // The other events belong to an animation that is no longer playing, or to an object that is
      // gone.
      if (plays != pass || !exists()) return;
    }
  }
  // The name is copied, since the handler may call play, which changes the string behind the view.
  if (ended) animationEnd(std::string(animation()));
}

Rect Object::localBox() const {
  if (maskBox) return *maskBox;
  return rig ? rig->pose(frame).box : shown.bounds();
}

bool Object::solidAt(Vec2 local) const {
  if (!rig) return shown.solidAt(local, look().frame);
  return std::ranges::any_of(rig->pose(frame).pieces, [&](const Pose::Piece& piece) {
    // Attached pictures have no region and do not count as solid. A piece scaled to nothing has no
    // inverse.
    if (!piece.region || piece.transform.determinant() == 0) return false;
    const auto& [page, pixels, area, opaque] = *piece.region;
    const Vec2 point = piece.transform.inverse() * local;
    // Pixels per unit: an area 10 wide cut from 20 pixels gives 2, so a point 3 units in is 6
    // pixels in.
    const Vec2 density{pixels.width() / area.width(), pixels.height() / area.height()};
    return area.contains(point) && shown.art().pages[page].solidAt(pixels.corner() + (point - area.corner()) * density);
  });
}

bool Object::covers(Vec2 point, Mask shape) const {
  if (shape == Mask::Box) return box().contains(point);
  if (placement().determinant() == 0) return false;
  const Vec2 local = placement().inverse() * point;
  if (shape == Mask::Precise) return solidAt(local);
  const Rect area = localBox();
  const Vec2 off = local - area.centre();
  // An ellipse that fills the box. In a box of 40 by 20, an offset of (10, 5) gives a length of
  // 0.35 and is inside; (20, 10) gives 0.71 and is outside.
  return !area.empty() && Vec2{off.x / area.width(), off.y / area.height()}.length() <= 0.5f;
}

bool Object::overlaps(const Object& other) const {
  const Rect common = box().intersection(other.box());
  if (common.empty()) return false;
  if (mask == Mask::Box && other.mask == Mask::Box) return true;
  // Other shapes are sampled from the top left of the common area, so a shared patch smaller than
  // the grid can fall between two points.
  for (float y = common.top; y <= common.bottom; y += kOverlapGrid) {
    for (float x = common.left; x <= common.right; x += kOverlapGrid) {
      if (covers({x, y}) && other.covers({x, y})) return true;
    }
  }
  return false;
}

}  // namespace brevik
