// All the state of one launch. Destroy it and make another, and the game has been quit and started again.
#pragma once

#include "core/hooks.hpp"
#include "core/shared.hpp"
#include "engine/engine.hpp"

namespace brevik {

class Game {
  struct Current {
    explicit Current(Game* game);
    ~Current();
  } current{this};

 public:
  Game(Host host, Build kind, Record settings) : build(kind), config(std::move(settings)), engine(std::move(host)) {}

  const Build build;
  const Record config;
  Shared shared;
  Hooks hooks;
  std::unordered_map<std::type_index, std::shared_ptr<void>> states;
  Engine engine;  ///< last, so that its objects go first
};

}  // namespace brevik
