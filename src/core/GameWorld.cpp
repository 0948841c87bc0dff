#include "core/GameWorld.h"

#include "engine/Engine.h"

namespace mg {

GameWorld::GameWorld(Engine& engine, Audio& output, Store& store)
    : engine(engine),
      game_listener(engine.log()),
      layers(game_listener),
      frameSheets(engine),
      audio(output, engine.log()),
      game_manager(store),
      game_KeypadMainLayer(engine),
      armatureManager(engine) {}

}  // namespace mg
