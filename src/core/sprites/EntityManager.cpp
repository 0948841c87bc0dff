// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#include "core/sprites/EntityManager.h"

#include "core/GameUtils.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace mg {

// Ids come from a counter that is raised before each try, so one already taken through
// create_entity_by_id is passed over. If id 1 was claimed that way before the first call, the try
// with 1 gives nothing and the loop returns 2. An unknown kind leaves the loop by its Error, and
// the number tried stays used up.
int EntityManager::create_entity(const std::string& kind, const EntityRecord& record) {
    while (true) {
        if (const std::optional<int> id = create_entity_by_id(++entity_id_begin, kind, record)) return *id;
    }
}

std::optional<int> EntityManager::create_entity_by_id(int id, const std::string& kind, const EntityRecord& record) {
    if (entities_.contains(id)) return std::nullopt;
    const auto factory = kinds_.find(kind);
    if (factory == kinds_.end()) throw Error("there is no entity kind \"" + kind + "\"");

    const std::shared_ptr<Entity> entity = factory->second();
    entity->m_id = id;
    entity->m_entity_type = kind;
    entity->map_id = record.map_id;
    entity->set_position(record.position.x, record.position.y);
    if (!record.model.empty()) entity->model = record.model;
    if (record.parent != nullptr) entity->set_parent(record.parent);

    // The fields above are filled in before this point because on_enter_world is where a kind
    // builds its model, and it may need the model name, parent and position. Registration and the
    // choice of player also come first, so a lookup made from on_enter_world finds this entity.
    entities_[id] = entity;
    if (!player) player = entity;
    entity->on_enter_world();
    return id;
}

void EntityManager::destroy_entity(int id) {
    engine_.log().debug("1:" + std::to_string(id));
    // Extracting takes the entry out of the map but keeps the entity alive in `entry`, so
    // on_leave_world runs on a live object that get_entity no longer finds. An unknown id gives an
    // empty entry.
    const Registry::node_type entry = entities_.extract(id);
    if (!entry) return;
    engine_.log().debug("2:" + std::to_string(id));
    engine_.releaseLater(entry.mapped());
    entry.mapped()->on_leave_world();
}

void EntityManager::destroy_all_entity() {
    // The loop runs over a copy because destroy_entity removes from entities_, which would
    // invalidate the iterator in use.
    for (const auto& [id, entity] : Registry(entities_)) destroy_entity(id);
}

std::shared_ptr<Entity> EntityManager::get_entity(int id) const {
    const auto found = entities_.find(id);
    return found == entities_.end() ? nullptr : found->second;
}

void EntityManager::update() {
    // The copy lets an entity create or destroy others during its update. A newcomer is first
    // stepped in the next call.
    for (const auto& [id, entity] : Registry(entities_)) {
        if (entity->m_in_world && entity->m_entity_type == kMonsterKind) entity->update();
    }
}

std::vector<int> EntityManager::get_targetid_in_circle(double x, double y, double radius) const {
    std::vector<int> ids;
    for (const auto& [id, entity] : entities_) {
        const Vec2 at = entity->get_position();
        if (entity != player && gameutils::is_point_in_circle(at.x, at.y, x, y, radius)) ids.push_back(id);
    }
    return ids;
}

}  // namespace mg
