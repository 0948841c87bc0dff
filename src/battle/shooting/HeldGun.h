#pragma once

#include <memory>
#include <string>

// The gun as the player holds it in a fight.

namespace mg {

class ArmatureNode;
class Engine;
struct GunConfig;

/// The gun's model at the lower right of the screen, with the part that each upgrade adds up to a level, as the side
/// view shows the gun at that level. A gun that is not owned, at level 0, looks as it does at level 1.
std::shared_ptr<ArmatureNode> makeHeldGun(Engine& engine, const GunConfig& gun, int level);

/// The bone of the part that takes a gun to a level, from 2, in the first-person model and in the side view alike.
std::string upgradeBone(int level);

}  // namespace mg
