#pragma once

#include <memory>
#include <string>

#include "core/ArmatureManager.h"
#include "core/AudioManager.h"
#include "core/Effect.h"
#include "core/FrameSheets.h"
#include "core/GameListener.h"
#include "core/GameManager.h"
#include "core/KeypadMainLayer.h"
#include "core/LayerManager.h"

namespace mg {

class Camera;
class CameraManager;
class Entity;
class EntityManager;
class GameMap;
class Model;
class SpaceManager;
struct EntityRecord;

/// The world's clocks. Nothing advances them: movement is counted in steps.
struct States {
    double game_time = 0;
    double game_addlife_time = 0;
};

/// The world core under one name: it owns the layer stack, the armatures, the sounds and the back key.
class GameWorld final {
public:
    GameWorld(Engine& engine, Audio& output, Store& store);
    ~GameWorld();

    double game_time() const { return states.game_time; }

    int create_armature(const std::string& kind, const ArmatureRecord& record) {
        return armatureManager.create_armature(kind, record);
    }
    void destroy_armature(int id) { armatureManager.destroy_armature(id); }
    void destroy_allarmature() { armatureManager.destroy_allarmature(); }
    /// The live registry, by ascending id. Whoever may destroy armatures while walking it walks a copy.
    const ArmatureManager::Registry& armatures() const { return armatureManager.armatures(); }

    /// A new effect of a frame-sheet model, on no node yet.
    std::shared_ptr<Effect> effect(const std::string& model) {
        return std::make_shared<Effect>(engine, frameSheets, model);
    }

    // The world of sprites, in core/sprites/, which no fight uses.

    std::unique_ptr<Model> model(const std::string& name);
    int create_entity(const std::string& kind, const EntityRecord& record);
    void destroy_entity(int id);
    void destroy_allentity();
    const std::map<int, std::shared_ptr<Entity>>& entities() const;
    /// The player, or null. An entity that is given becomes the player first.
    Entity* player(std::shared_ptr<Entity> entity = {});
    static std::shared_ptr<Camera> create_camera();
    /// The current camera, or null. A camera that is given becomes the current one first.
    Camera* camera(std::shared_ptr<Camera> next = {});

    Engine& engine;
    States states;
    GameListener game_listener;
    LayerManager layers;
    FrameSheets frameSheets;
    AudioManager audio;
    GameManager game_manager;
    KeypadMainLayer game_KeypadMainLayer;
    ArmatureManager armatureManager;
    const std::unique_ptr<GameMap> game_gamemap;
    const std::unique_ptr<EntityManager> entityManager;
    const std::unique_ptr<CameraManager> cameraManager;
    const std::unique_ptr<SpaceManager> spaceManager;
};

}  // namespace mg
