// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sprites/Entity.h"

namespace mg {

class Engine;

/// The registry that owns the world's entities and knows which of them is the player. A destroyed one leaves it
/// at once but ends only with the step. Ids are never issued twice.
class EntityManager final {
public:
    using Factory = std::function<std::shared_ptr<Entity>()>;
    using Registry = std::map<int, std::shared_ptr<Entity>>;

    /// The one kind that `update` steps.
    static constexpr const char* kMonsterKind = "Monster";

    explicit EntityManager(Engine& engine) : engine_(engine) {}

    /// Teaches the registry a kind, whose class lies in a higher folder.
    void addKind(const std::string& kind, Factory factory) { kinds_[kind] = std::move(factory); }

    /// Gives the next id that is free. The first entity of all becomes the player, unless there is one.
    int create_entity(const std::string& kind, const EntityRecord& record);
    /// Nothing when the id is taken. An unknown kind is an Error.
    std::optional<int> create_entity_by_id(int id, const std::string& kind, const EntityRecord& record);
    /// Ignores an id that is not registered.
    void destroy_entity(int id);
    void destroy_all_entity();

    const Registry& entities() const { return entities_; }
    /// Null for an id that is not registered.
    std::shared_ptr<Entity> get_entity(int id) const;
    void set_player(std::shared_ptr<Entity> entity) { player = std::move(entity); }
    Entity* get_player() const { return player.get(); }

    void update();
    /// The entities strictly inside the circle, other than the player.
    std::vector<int> get_targetid_in_circle(double x, double y, double radius) const;

private:
    Engine& engine_;
    std::map<std::string, Factory> kinds_;
    Registry entities_;
    int entity_id_begin = 0;  ///< The last id issued.
    std::shared_ptr<Entity> player;
};

}  // namespace mg
