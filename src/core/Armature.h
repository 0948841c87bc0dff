#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace mg {

class ArmatureNode;
class GameWorld;
class Node;

/// The file that holds the skeletal model of this name.
inline std::string modelFile(const std::string& model) {
    return "CUI/Armature/" + model + ".armature.json";
}

/// What a new armature is told.
struct ArmatureRecord {
    std::string armaturefile;  ///< The skeletal model to show.
    Node* parent = nullptr;    ///< The node to join; none means the model layer.
};

/// A world object that shows a skeletal animation: the base of enemies and missiles. The registry makes it by
/// the name of its kind and owns it until it is destroyed.
class Armature {
public:
    explicit Armature(GameWorld& world);
    virtual ~Armature() = default;
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    /// Makes the skeletal node of a model and adds it to the parent.
    void create(const std::string& name);

    /// Called once the armature is registered. A kind builds its skeletal node here.
    virtual void on_enter_world() { m_in_world = true; }
    /// Called when the armature is destroyed. It removes the skeletal node.
    virtual void on_leave_world();

    virtual void set_position(double x, double y);
    Vec2 get_position() const { return m_position; }
    /// The skeletal node, or null.
    ArmatureNode* get_real_armature() const { return m_armature.get(); }
    void set_armature(std::shared_ptr<ArmatureNode> node) { m_armature = std::move(node); }
    /// A skeletal node that is placed already stays where it is.
    void set_parent(Node* parent) { m_parent = parent; }
    Node* get_parent() const { return m_parent; }

    /// Plays from the start, looping or not as the model defines it.
    void play_animation(const std::string& name);

    int m_id = 0;
    std::string m_armature_type;  ///< The name of the kind.
    std::string armaturefile;
    bool m_in_world = false;

protected:
    GameWorld& world_;
    Vec2 m_position;
    std::shared_ptr<ArmatureNode> m_armature;
    Node* m_parent;
};

}  // namespace mg
