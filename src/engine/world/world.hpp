// The world owns every object, runs the frame and changes rooms.
#pragma once

#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/world/object.hpp"

namespace brevik {

struct RoomPlan {
  int id = -1;
  std::string name;
  Vec2 size;
  std::function<void()> enter;     ///< at every entry, first
  std::function<void()> populate;  ///< makes what is placed in the room; not when a kept room is resumed
};

class World {
 public:
  World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  void add(std::unique_ptr<Object> object, Vec2 at);
  /// In creation order; some may be destroyed already.
  const std::vector<std::unique_ptr<Object>>& objects() const { return list; }
  /// The objects for which `matches` holds, remembered by type until one is added or freed.
  const std::vector<Object*>& ofType(std::type_index type, bool (*matches)(Object*));

  const RoomPlan& room() const { return current; }
  /// The room changes at the end of the frame's handlers. Until then only lasting objects get any more of them.
  void goTo(RoomPlan next) { requested = std::move(next); }
  bool leaving() const { return requested.has_value(); }
  /// Keeps this room's objects when it is left, to be resumed by its next entry.
  void keepRoom(bool keep = true) { keeping = keep; }
  bool keepsRoom() const { return keeping; }
  /// While `object` exists, the game stands still for it: all others only hear notices and room changes, and draw.
  void pauseFor(Object& object) { modal = object; }
  /// How many times a room has been entered.
  int visits() const { return entries; }

  void update(std::span<const Notice> notices, std::span<const Key> keys);
  void changeRoom();
  void drawFrame(Canvas& canvas);
  void drawPass(Pass pass, Canvas& canvas);
  int timerRound() const { return round; }

  Rect view;
  Color background = Color::hex(0xFFF8EA);

 private:
  struct KeptRoom {
    int id;
    std::vector<std::unique_ptr<Object>> objects;
  };

  template <class Handler>
  void each(Handler handler);
  void tell(void (Object::*handler)());
  void runTimers(Object& object);
  void leaveRoom();
  void sweep();

  std::vector<std::unique_ptr<Object>> list;
  std::unordered_map<std::type_index, std::pair<size_t, std::vector<Object*>>> byType;
  std::vector<Object*> farToNear;
  RoomPlan current;
  std::optional<RoomPlan> requested;
  std::optional<KeptRoom> kept;
  Ref<Object> modal;
  bool keeping = false;
  int entries = 0;
  int round = 0;
};

World& world();

/// The part of the room in sight.
inline Rect view() { return world().view; }
inline Vec2 roomSize() { return world().room().size; }
inline Vec2 roomCentre() { return roomSize() / 2; }

/// Makes an object at a place and runs its `create`. The reference is good for this frame; keep a `Ref`.
template <class T, class... Arguments>
T& spawn(Vec2 at = {}, Arguments&&... arguments) {
  auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
  T& made = *object;
  world().add(std::move(object), at);
  return made;
}

/// The objects of a type and of its children, in creation order. A loop over them may destroy and spawn freely:
/// it skips what has gone, and does not see what is new.
template <class T>
class All {
 public:
  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(Object* const* first, Object* const* last) : at(first), end(last) { skip(); }
    T& operator*() const { return static_cast<T&>(**at); }
    T* operator->() const { return &**this; }
    iterator& operator++() {
      ++at;
      skip();
      return *this;
    }
    iterator operator++(int) { return std::exchange(*this, ++iterator(*this)); }
    bool operator==(const iterator& other) const { return at == other.at; }

   private:
    void skip() {
      while (at != end && !(*at)->exists()) ++at;
    }
    Object* const* at = nullptr;
    Object* const* end = nullptr;
  };

  All() : found(world().ofType(typeid(T), [](Object* object) { return dynamic_cast<T*>(object) != nullptr; })) {}
  iterator begin() const { return {found.data(), found.data() + found.size()}; }
  iterator end() const { return {found.data() + found.size(), found.data() + found.size()}; }

 private:
  std::vector<Object*> found;
};

template <class T>
All<T> all() {
  return {};
}

/// The oldest of its type for which `test` holds, or null.
template <class T, class Test>
T* first(Test test) {
  for (T& object : all<T>()) {
    if (test(object)) return &object;
  }
  return nullptr;
}
template <class T>
T* first() {
  return first<T>([](const T&) { return true; });
}

template <class T, class Test>
int count(Test test) {
  int total = 0;
  for (T& object : all<T>()) total += test(object) ? 1 : 0;
  return total;
}
template <class T>
int count() {
  return count<T>([](const T&) { return true; });
}

template <class T, class Test>
bool any(Test test) {
  return first<T>(test) != nullptr;
}
template <class T>
bool any() {
  return first<T>() != nullptr;
}

/// The oldest of its type whose shape covers a room point, or null.
template <class T>
T* objectAt(Vec2 point) {
  return first<T>([point](const T& object) { return object.covers(point); });
}

template <class T>
T* nearest(Vec2 point) {
  T* best = nullptr;
  for (T& object : all<T>()) {
    if (!best || distance(object.pos, point) < distance(best->pos, point)) best = &object;
  }
  return best;
}

template <class... T>
void destroyAll() {
  const auto destroyEach = [](const auto& objects) {
    for (Object& object : objects) object.destroy();
  };
  (destroyEach(all<T>()), ...);
}

}  // namespace brevik
