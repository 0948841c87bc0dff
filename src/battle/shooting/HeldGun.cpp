#include "battle/shooting/HeldGun.h"

#include "battle/FightAssets.h"
#include "data/config/Guns.h"
#include "engine/armature/ArmatureNode.h"

namespace mg {
namespace {

constexpr double kScale = 1.3;
/// How far the gun reaches out of the screen's lower right corner, so that the arms have no visible end.
constexpr Vec2 kOverhang{115, -240};

}  // namespace

std::shared_ptr<ArmatureNode> makeHeldGun(Engine& engine, const GunConfig& gun, int level) {
    auto view = makeFigure(engine, gun.model);
    const Vec2 half = view->contentSize().center() * kScale;
    view->setScale(kScale);
    view->setPosition(Vec2{kScreen.width - half.x, half.y} + kOverhang);
    // A model that lacks a part draws the gun without it rather than failing the fight; the asset tests hold every
    // model to all of its parts.
    for (int upgrade = 2; upgrade <= gun.topLevel(); ++upgrade) {
        if (view->hasBone(upgradeBone(upgrade))) view->showBone(upgradeBone(upgrade), upgrade <= level);
    }
    return view;
}

std::string upgradeBone(int level) {
    return "level" + std::to_string(level);
}

}  // namespace mg
