/*
 * Creates and poses the side-view gun models, choosing the animation by the gun's name and the
 * frame by its level.
 */
#include "screens/common/WeaponLook.h"

#include <algorithm>

#include "data/config/Guns.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "profile/UserManager.h"

namespace mg {

ArmatureNode& addWeapon(Node& parent) {
    parent.engine().armatures().load("CUI/WQanimation/weapons.armature.json");
    auto& model = parent.add<ArmatureNode>("weapons");
    // GunList finds the model under this name.
    model.setName("Weapon");
    model.setPosition(parent.contentSize().center());
    return model;
}

void poseWeapon(ArmatureNode& model, const GunConfig& gun, int level) {
    // Playing comes first because it selects the gun's animation, in which the next call then
    // holds a frame.
    playWeapon(model, gun, 0);
    model.gotoAndPause(lookFrame(level));
}

void poseOwnedWeapon(ArmatureNode& model, const GunConfig& gun, const UserManager& user) {
    poseWeapon(model, gun, std::min(user.getLock().at(gun.id), gun.topLevel()));
}

void playWeapon(ArmatureNode& model, const GunConfig& gun, int frame) {
    model.play("Animation-" + gun.name, frame);
}

int lookFrame(int level) {
    constexpr int kFramesPerUpgrade = 20;
    // Levels 0 and 1 give frame 0, level 2 gives 20 and level 5 gives 80.
    return kFramesPerUpgrade * std::max(level - 1, 0);
}

}  // namespace mg
