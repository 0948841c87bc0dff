/*
 * Puts an ally's figure in the picture and drives it with a timer. Once rested, updata fires a
 * round or, with none left, starts a reload, provided that the world holds armatures and the ally
 * has blood. A shot turns the figure to the point from quarry_ and ends in onShot_. Pausing stops
 * the view and the timer but leaves blood, rounds and the frame count as they are.
 */
#include "battle/shooting/Mercenary.h"

#include <algorithm>
#include <utility>

#include "battle/BattleServices.h"
#include "battle/FightAssets.h"
#include "battle/effects/Feedback.h"
#include "core/GameWorld.h"
#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "profile/UserManager.h"

namespace mg {
namespace {

constexpr int kGrenadierId = 5;
constexpr double kScale = 2.5;
constexpr double kLeftOfCentre = 280;
constexpr int kOverEverything = 10000;
constexpr Vec2 kBarPosition{0, 170};

}  // namespace

// The header declares view_ before aims_ and bloodBar_, which are built from it; the other way
// round they would read an unset pointer.
Mercenary::Mercenary(const BattleServices& services, int mercenaryId, Node& picture, std::function<void()> onShot,
                     Quarry quarry)
    : services_(services),
      config_(services.data.data_partnerConfigs.at(mercenaryId)),
      properties_(config_.updatePropertyArray.at(services.user.getMercenaryData().at(mercenaryId))),
      onShot_(std::move(onShot)),
      quarry_(std::move(quarry)),
      view_(makeFigure(services.engine, "pelterno_" + config_.model)),
      aims_(*services.engine.armatures().get(view_->armatureName())),
      bloodBar_(*view_, kBarPosition),
      timer_(services.engine) {
    view_->setScale(kScale);
    view_->setPosition({picture.contentSize().width / 2 - kLeftOfCentre, 0});
    view_->onFrameEvent([this](const FrameEvent& event) {
        if (event.name == "att_end") stand();
    });
    view_->play("Attack_action");
    picture.addChild(view_, kOverEverything);
    Continue();
}

Mercenary::~Mercenary() {
    view_->removeFromParent();
}

bool Mercenary::isGrenadier() const {
    return config_.id == kGrenadierId;
}

void Mercenary::beAttack(double damage) {
    blood_ = std::max(0.0, blood_ - damage);
    bloodBar_.flash(blood_ / properties_.health);
    if (blood_ <= 0) Death();
}

void Mercenary::stand() {
    view_->play("Standby_action");
}

void Mercenary::Death() {
    view_->play("Death_action");
}

void Mercenary::Puse() {
    view_->pause();
    timer_.stop();
}

void Mercenary::Continue() {
    view_->resume();
    // Continue may come while the timer already runs, which the idle check leaves alone.
    if (timer_.isIdle()) timer_.start(0, [this](double) { updata(); });
}

void Mercenary::updata() {
    // The count after a shot is 1, so a cadence of 10 fires every 11 frames. The return below
    // skips the count, so a rested ally shoots in the first frame that offers a target.
    if (framesRested_ > properties_.cadence) {
        if (services_.world.armatures().empty() || blood_ <= 0) return;
        if (rounds_ > 0) {
            fire();
        } else {
            reload();
        }
    }
    ++framesRested_;
}

void Mercenary::fire() {
    framesRested_ = 0;
    --rounds_;
    // Dividing by the scale turns an offset in the picture into the figure's own units: 250
    // becomes 100. The flash below adds the aim's shift, so the turn comes first.
    if (const std::optional<Vec2> target = quarry_()) aims_.turn(*view_, (*target - view_->position()) / kScale);
    view_->play("Attack_action");
    playSound(services_, config_.fightSound);
    flashMuzzle(services_, *view_, config_.muzzlePoint + aims_.muzzleShift(), kAllyFlashes);
    onShot_();
}

void Mercenary::reload() {
    // The frame count stays past the cadence while the magazine is empty, so updata calls this in
    // each frame; the flag lets only the first call start a reload.
    if (std::exchange(reloading_, true)) return;
    view_->play("Reload_action");
    view_->after(properties_.reloadSeconds, [this] {
        reloading_ = false;
        rounds_ = config_.bulletPack;
    });
}

}  // namespace mg
