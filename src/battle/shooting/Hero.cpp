#include "battle/shooting/Hero.h"

#include <algorithm>

#include "battle/BattleServices.h"
#include "battle/FightAssets.h"
#include "battle/effects/Feedback.h"
#include "core/GameWorld.h"
#include "data/TotalData.h"
#include "engine/armature/ArmatureNode.h"
#include "profile/UserManager.h"

namespace mg {
namespace {

constexpr double kScale = 1.3;
/// How far the gun reaches out of the screen's lower right corner, so that the arms have no visible end.
constexpr Vec2 kOverhang{115, -240};

}  // namespace

Hero::Hero(const BattleServices& services, int gunId, std::function<void()> onPellet)
    : services_(services),
      config_(services.data.data_gunConfigs.at(gunId)),
      properties_(config_.propertiesAt(services.user.getLock().at(gunId))),
      onPellet_(std::move(onPellet)),
      view_(makeFigure(services.engine, config_.model)) {
    const Vec2 half = view_->contentSize().center() * kScale;
    view_->setScale(kScale);
    view_->setPosition(Vec2{kScreen.width - half.x, half.y} + kOverhang);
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
    flashMuzzle(services_, *view_, config_.muzzlePoint, kGunFlashes);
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
