// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace mg {

class GameWorld;
class Model;
class Node;
class Sprite;

/// What a new entity is told.
struct EntityRecord {
    Node* parent = nullptr;  ///< The node to join; none means the model layer.
    std::string model;       ///< The frame-sheet model to show; empty leaves that to the kind.
    Vec2 position;
    int map_id = 0;  ///< The space that it is in.
};

/// A world object that shows a frame-sheet model: the sprite twin of an armature. The registry makes it by the
/// name of its kind and owns it until it is destroyed.
class Entity {
public:
    explicit Entity(GameWorld& world);
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// Called once the entity is registered. A kind gets its model here.
    virtual void on_enter_world() { m_in_world = true; }
    /// Called when the entity is destroyed. It ends the model.
    virtual void on_leave_world();
    /// The entity's share of a step, for the kinds that the registry updates.
    virtual void update() {}

    virtual void set_position(double x, double y);
    Vec2 get_position() const { return m_position; }
    /// These two give null without a model.
    Sprite* get_real_sprite() const;
    Model* get_Model() const { return m_model.get(); }
    /// Ends the model held, and shows the new one, if any, under the parent.
    void set_model(std::unique_ptr<Model> newModel);
    /// A model that is placed already stays where it is.
    void set_parent(Node* parent) { m_parent = parent; }
    Node* get_parent() const { return m_parent; }

    void play_animation(const std::string& name, bool once = false, std::function<void()> done = {});

    int m_id = 0;
    std::string m_entity_type;  ///< The name of the kind.
    std::string model;          ///< The name of the model that a kind shows.
    int map_id = 0;
    bool m_in_world = false;

protected:
    GameWorld& world_;

private:
    Vec2 m_position;
    std::unique_ptr<Model> m_model;
    Node* m_parent;
};

}  // namespace mg
