// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#include "core/sprites/Entity.h"

#include "core/GameWorld.h"
#include "core/sprites/Model.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace mg {

// The parent starts as the world's model layer, so an entity whose record names no parent still
// has a node to show its model under.
Entity::Entity(GameWorld& world) : world_(world), m_parent(world.layers.get_layer_model()) {}

Entity::~Entity() = default;

void Entity::on_leave_world() {
    // EntityManager::update walks a copy of the registry, so an entity that leaves in mid-step is
    // still visited there; this flag makes that visit skip it.
    m_in_world = false;
    set_model(nullptr);
}

void Entity::set_position(double x, double y) {
    m_position = {x, y};
    if (m_model) m_model->set_position(x, y);
}

Sprite* Entity::get_real_sprite() const {
    return m_model ? m_model->get_real_sprite() : nullptr;
}

void Entity::set_model(std::unique_ptr<Model> newModel) {
    m_model = std::move(newModel);
    if (!m_model) return;
    m_model->set_parent(m_parent);
    // set_position reaches only a model that is already held, so a new one must be given the
    // stored position here.
    m_model->set_position(m_position.x, m_position.y);
}

void Entity::play_animation(const std::string& name, bool once, std::function<void()> done) {
    // Without a model nothing plays and `done` is dropped uncalled.
    if (m_model) m_model->play(name, once, std::move(done));
    world_.engine.log().debug("play_animation " + m_entity_type + " " + name);
}

}  // namespace mg
