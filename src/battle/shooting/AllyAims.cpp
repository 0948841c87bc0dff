/*
 * Turns an ally's gun toward a target by picking the pose whose line of fire misses it least. The
 * constructor gathers the poses once, turn picks one and swaps the pictures, and muzzleShift
 * answers for the pose that turn picked last.
 */
#include "battle/shooting/AllyAims.h"

#include <algorithm>
#include <cmath>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureNode.h"

namespace mg {
namespace {

constexpr const char* kAhead = "aim";
constexpr const char* kRecoil = "shot";
constexpr const char* kMuzzle = "muzzle";
constexpr const char* kToward = "toward";

/// How far a point lies from the line of fire that leaves a muzzle toward a far point.
double miss(Vec2 muzzle, Vec2 toward, Vec2 point) {
    // The two points must differ, since their distance divides.
    const Vec2 way = (toward - muzzle) / (toward - muzzle).length();
    const Vec2 offset = point - muzzle;
    const double along = offset.x * way.x + offset.y * way.y;
    // A point behind the muzzle counts with its full distance. With the muzzle at (0, 0) aiming
    // along x, (5, 3) misses by 3 but (-3, 4) by 5.
    return along <= 0 ? offset.length() : std::abs(offset.x * way.y - offset.y * way.x);
}

}  // namespace

bool AllyAims::aimsAGun(const ArmatureData::Cutout& picture) {
    return picture.points.contains(kMuzzle) && picture.points.contains(kToward);
}

AllyAims::Aim AllyAims::aimOf(const ArmatureData::Cutout& picture) {
    return {picture.name, picture.points.at(kMuzzle), picture.points.at(kToward)};
}

AllyAims::AllyAims(const ArmatureData& armature) {
    const auto named = [&](const char* name) {
        const auto found = std::ranges::find(armature.pictures, name, &ArmatureData::Cutout::name);
        return found != armature.pictures.end() ? &*found : nullptr;
    };
    const ArmatureData::Cutout* ahead = named(kAhead);
    const ArmatureData::Cutout* recoil = named(kRecoil);
    // Leaving here keeps the list empty, which makes turn do nothing and muzzleShift answer zero.
    if (ahead == nullptr || recoil == nullptr || !aimsAGun(*ahead) || !recoil->points.contains(kMuzzle)) return;
    recoiledMuzzle_ = recoil->points.at(kMuzzle);
    aims_.push_back(aimOf(*ahead));
    for (const ArmatureData::Cutout& picture : armature.pictures) {
        // The space keeps "aim" itself from being added twice.
        if (picture.name.starts_with(std::string(kAhead) + " ") && aimsAGun(picture)) aims_.push_back(aimOf(picture));
    }
}

void AllyAims::turn(ArmatureNode& figure, Vec2 target) {
    if (aims_.empty()) return;
    const auto nearest =
        std::ranges::min_element(aims_, {}, [&](const Aim& aim) { return miss(aim.muzzle, aim.toward, target); });
    // Of equally near poses the first wins, so the aim ahead, at index 0, takes a tie.
    shown_ = static_cast<std::size_t>(nearest - aims_.begin());
    if (shown_ == 0) return figure.showAsAnimated();
    figure.showInstead(kAhead, nearest->name);
    figure.showInstead(kRecoil, nearest->name);
}

Vec2 AllyAims::muzzleShift() const {
    return shown_ == 0 ? Vec2{} : aims_[shown_].muzzle - recoiledMuzzle_;
}

}  // namespace mg
