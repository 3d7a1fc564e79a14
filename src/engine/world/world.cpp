#include "engine/world/world.hpp"

#include "engine/events.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/services.hpp"

namespace brevik {

World::~World() {
  for (const auto& object : list) *object->alive = false;
  sweep();
}

void World::add(std::unique_ptr<Object> object, Vec2 at) {
  Object& added = *list.emplace_back(std::move(object));
  added.pos = added.start = at;
  added.create();
}

const std::vector<Object*>& World::ofType(std::type_index type, bool (*matches)(Object*)) {
  auto& [seen, found] = byType[type];
  for (; seen < list.size(); ++seen) {
    if (matches(list[seen].get())) found.push_back(list[seen].get());
  }
  return found;
}

template <class Handler>
void World::each(Handler handler) {
  // What ends a pause, such as the back key, must not go on to the objects that stood still for it.
  if (Object* only = modal.get()) {
    if (only->lasting || !leaving()) handler(*only);
    return;
  }
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Object& object = *list[i];
    if (object.exists() && (object.lasting || !leaving()) && !modal) handler(object);
  }
}

void World::tell(void (Object::*handler)()) {
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (list[i]->exists()) (list[i].get()->*handler)();
  }
}

void World::runTimers(Object& object) {
  for (Timer* timer : object.timers) {
    if (!timer->running() || timer->startedInRound == round || --timer->remaining > 0) continue;
    timer->action();
    if (!object.exists()) return;
  }
}

void World::update(std::span<const Notice> notices, std::span<const Key> keys) {
  for (const Notice& notice : notices) {
    for (Object& object : all<Object>()) {
      if (object.lasting || !leaving()) object.notice(notice);
    }
  }
  each([](Object& object) { object.beginStep(); });
  ++round;
  each([this](Object& object) { runTimers(object); });
  for (const Key key : keys) each([key](Object& object) { object.keyPressed(key); });
  each([](Object& object) { object.step(); });
  each([](Object& object) { object.move(); });
  each([](Object& object) { object.overlapStep(); });
  each([](Object& object) { object.endStep(); });
  each([](Object& object) { object.animate(); });
  changeRoom();
}

void World::changeRoom() {
  // The last frame may still be asked for in the next room. Drawn straight into the window, it is only draw calls,
  // which would keep this room's pictures alive while the next room's load.
  if (requested) graphics().letGoOfLastFrame();
  // A room may send the player on as it opens; such a room is never drawn.
  while (requested) {
    leaveRoom();
    current = *std::exchange(requested, {});
    view = Rect::at({}, current.size);
    ++entries;
    emit(Event::Kind::Room, current.name);
    if (current.enter) current.enter();
    if (kept && kept->id == current.id) {
      std::ranges::move(kept->objects, std::back_inserter(list));
      kept.reset();
    } else if (current.populate) {
      current.populate();
    }
    tell(&Object::roomStart);
  }
  sweep();
}

void World::leaveRoom() {
  tell(&Object::roomEnd);
  if (std::exchange(keeping, false)) {
    KeptRoom room{current.id};
    for (auto& object : list) {
      if (object->exists() && !object->lasting) room.objects.push_back(std::move(object));
    }
    std::erase(list, nullptr);
    byType.clear();
    kept = std::move(room);
  }
  for (const auto& object : list) {
    if (!object->lasting) *object->alive = false;
  }
  sweep();
}

void World::sweep() {
  // Destructors run only once the list is in order again.
  std::vector<std::unique_ptr<Object>> gone;
  for (auto& object : list) {
    if (!object->exists()) gone.push_back(std::move(object));
  }
  if (gone.empty()) return;
  std::erase(list, nullptr);
  byType.clear();
}

void World::drawFrame(Canvas& canvas) {
  farToNear.clear();
  for (const auto& object : list) farToNear.push_back(object.get());
  std::ranges::stable_sort(farToNear, std::greater{}, &Object::depth);

  drawPass(Pass::Before, canvas);
  canvas.clear(background, 1);
  drawPass(Pass::Begin, canvas);
  for (Object* object : farToNear) {
    if (object->exists() && object->visible) object->draw(canvas);
  }
  drawPass(Pass::End, canvas);
}

void World::drawPass(Pass pass, Canvas& canvas) {
  for (Object* object : farToNear) {
    if (object->exists() && object->visible) object->drawPass(pass, canvas);
  }
}

}  // namespace brevik
