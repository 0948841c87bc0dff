/*
 * Builds the parts of the world and passes calls on to the managers of entities and cameras. Those
 * managers are held by pointer and only forward-declared in the header, so the methods that need
 * their full types are defined here.
 */
#include "core/GameWorld.h"

#include "core/sprites/CameraManager.h"
#include "core/sprites/EntityManager.h"
#include "core/sprites/GameMap.h"
#include "core/sprites/Model.h"
#include "core/sprites/SpaceManager.h"
#include "engine/Engine.h"

namespace mg {

// Members are initialised in the order of their declaration in the class, whatever the order of
// this list. `game_listener` has to stay declared before `layers`, which takes a reference to it,
// and `spaceManager` last, since it is handed the whole world.
GameWorld::GameWorld(Engine& engine, Audio& output, Store& store)
    : engine(engine),
      game_listener(engine.log()),
      layers(game_listener),
      frameSheets(engine),
      audio(output, engine.log()),
      game_manager(store),
      game_KeypadMainLayer(engine),
      armatureManager(engine),
      game_gamemap(std::make_unique<GameMap>()),
      entityManager(std::make_unique<EntityManager>(engine)),
      cameraManager(std::make_unique<CameraManager>()),
      spaceManager(std::make_unique<SpaceManager>(*this)) {}

// Defaulted here because destroying the `unique_ptr` members needs the complete types.
GameWorld::~GameWorld() = default;

std::unique_ptr<Model> GameWorld::model(const std::string& name) {
    return std::make_unique<Model>(*this, name);
}

int GameWorld::create_entity(const std::string& kind, const EntityRecord& record) {
    return entityManager->create_entity(kind, record);
}

void GameWorld::destroy_entity(int id) {
    entityManager->destroy_entity(id);
}

void GameWorld::destroy_allentity() {
    entityManager->destroy_all_entity();
}

const EntityManager::Registry& GameWorld::entities() const {
    return entityManager->entities();
}

Entity* GameWorld::player(std::shared_ptr<Entity> entity) {
    // Null means a plain query: it leaves the present player in place and cannot be used to clear
    // it.
    if (entity) entityManager->set_player(std::move(entity));
    return entityManager->get_player();
}

std::shared_ptr<Camera> GameWorld::create_camera() {
    return CameraManager::create_camera();
}

Camera* GameWorld::camera(std::shared_ptr<Camera> next) {
    if (next) cameraManager->set_current_camera(std::move(next));
    return cameraManager->get_current_camera();
}

}  // namespace mg
