#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

// The gun as the player holds it in a fight.

namespace mg {

class ArmatureNode;
struct ArmatureData;
class Engine;
struct GunConfig;

/// The gun's model at the lower right of the screen, with the part that each upgrade adds up to a level, as the side
/// view shows the gun at that level. A gun that is not owned, at level 0, looks as it does at level 1.
std::shared_ptr<ArmatureNode> makeHeldGun(Engine& engine, const GunConfig& gun, int level);

/// Where the flash of a shot leaves the gun in the hands at a level, from the lower left corner of the model's content:
/// the front end of an owned part that the barrel ends in, such as a suppressor, which the model's pictures of that
/// part name "muzzle", or else the gun's own muzzle point.
Vec2 heldMuzzle(const ArmatureData& model, const GunConfig& gun, int level);

/// The bone of the part that takes a gun to a level, from 2, in the first-person model and in the side view alike.
std::string upgradeBone(int level);

}  // namespace mg
