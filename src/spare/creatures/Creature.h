#pragma once

#include "core/Armature.h"
#include "core/sprites/Entity.h"

namespace mg {

/// The base of living things that are drawn by a frame-sheet model.
class Creature : public Entity {
public:
    using Entity::Entity;
};

/// Its twin for those that are drawn by a skeleton.
class ArmatureCreature : public Armature {
public:
    using Armature::Armature;
};

}  // namespace mg
