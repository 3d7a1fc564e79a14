/*
 * Keeps the one running `Game` in a pointer and hands out its parts through free functions, which
 * may be called only while a `Game` exists.
 */
#include "core/game.hpp"

#include <stdexcept>

namespace brevik {
namespace {

Game* running = nullptr;

}  // namespace

Game::Current::Current(Game* game) {
  if (running) throw std::logic_error("only one game can run at a time");
  // `current` is the first member of `Game`, so the pointer is set before the engine is built and
  // cleared after the engine's objects are gone.
  running = game;
}

Game::Current::~Current() { running = nullptr; }

Shared& shared() { return running->shared; }
Build build() { return running->build; }
const Record& config() { return running->config; }
Hooks& hooks() { return running->hooks; }
std::shared_ptr<void>& runStateSlot(std::type_index type) { return running->states[type]; }

}  // namespace brevik
