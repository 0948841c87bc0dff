/*
 * Ties a world object to its skeletal node, which exists only between create and on_leave_world.
 * Moves and animations reach the node if there is one; the position is kept either way.
 */
#include "core/Armature.h"

#include "core/GameWorld.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/Log.h"

namespace mg {

Armature::Armature(GameWorld& world) : world_(world), m_parent(world.layers.get_layer_model()) {}

void Armature::create(const std::string& name) {
    constexpr int kSkeletonZOrder = 10;
    world_.engine.armatures().load(modelFile(name));
    m_armature = std::make_shared<ArmatureNode>(world_.engine, name);
    m_parent->addChild(m_armature, kSkeletonZOrder);
}

void Armature::on_leave_world() {
    m_in_world = false;
    // The parent holds the node too, so it must be removed while m_armature still points to it;
    // dropping the pointer first would leave it on screen.
    if (m_armature) m_armature->removeFromParent();
    set_armature(nullptr);
}

void Armature::set_position(double x, double y) {
    m_position = {x, y};
    if (m_armature) m_armature->setPosition(m_position);
}

void Armature::play_animation(const std::string& name) {
    world_.engine.log().debug(name);
    if (m_armature) m_armature->play(name);
}

}  // namespace mg
