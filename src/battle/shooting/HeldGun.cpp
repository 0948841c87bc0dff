#include "battle/shooting/HeldGun.h"

#include <algorithm>

#include "battle/FightAssets.h"
#include "data/config/Guns.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureNode.h"

namespace mg {
namespace {

constexpr double kScale = 1.3;
/// How far the gun reaches out of the screen's lower right corner, so that the arms have no visible end.
constexpr Vec2 kOverhang{115, -240};
constexpr const char* kMuzzle = "muzzle";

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

Vec2 heldMuzzle(const ArmatureData& model, const GunConfig& gun, int level) {
    const auto rest = model.poseAt(nullptr, 0);
    for (int upgrade = std::min(level, gun.topLevel()); upgrade >= 2; --upgrade) {
        const auto picture =
            std::ranges::find(model.pictures, upgradeBone(upgrade) + "-rest", &ArmatureData::Cutout::name);
        if (picture == model.pictures.end() || !picture->points.contains(kMuzzle)) continue;
        const Transform& bone = rest.at(model.boneIndex(upgradeBone(upgrade))).transform;
        return bone.apply(picture->points.at(kMuzzle)) + model.size.center();
    }
    return gun.muzzlePoint;
}

std::string upgradeBone(int level) {
    return "level" + std::to_string(level);
}

}  // namespace mg
