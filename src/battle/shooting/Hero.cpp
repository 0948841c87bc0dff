/*
 * Shows the player's gun in the model layer and runs its shot cycle. A shot sets recoiling_,
 * starts the attack animation, sound and flash, then reports its pellets through onPellet_. The
 * animation's closing event comes back through actionCallBack, which puts the gun in standby and
 * lets it fire again.
 */
#include "battle/shooting/Hero.h"

#include <algorithm>

#include "battle/BattleServices.h"
#include "battle/effects/Feedback.h"
#include "battle/shooting/HeldGun.h"
#include "core/GameWorld.h"
#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "profile/UserManager.h"

namespace mg {

Hero::Hero(const BattleServices& services, int gunId, std::function<void()> onPellet)
    : services_(services),
      config_(services.data.data_gunConfigs.at(gunId)),
      properties_(config_.propertiesAt(services.user.getLock().at(gunId))),
      onPellet_(std::move(onPellet)),
      view_(makeHeldGun(services.engine, config_, services.user.getLock().at(gunId))),
      muzzle_(heldMuzzle(*services.engine.armatures().get(config_.model), config_, services.user.getLock().at(gunId))) {
    view_->onFrameEvent([this](const FrameEvent& event) { actionCallBack(event.name); });
    services.world.layers.get_layer_model()->addChild(view_);
    stand();
}

Hero::~Hero() {
    view_->removeFromParent();
}

void Hero::fire() {
    if (recoiling_) return;
    recoiling_ = true;
    view_->play("Attack_action");
    playSound(services_, config_.fightSound);
    flashMuzzle(services_, *view_, muzzle_, kGunFlashes);
    // An explosive gun has a bulletNumber of 0, so the minimum of 1 makes it report its one shell;
    // a gun with 6 reports six pellets.
    for (int pellet = 0; pellet < std::max(config_.bulletNumber, 1); ++pellet) onPellet_();
}

void Hero::actionCallBack(std::string_view event) {
    if (event == "Attack_action_callback" || event == "att_end") stand();
}

void Hero::stand() {
    view_->play("Standby_action");
    recoiling_ = false;
}

}  // namespace mg
