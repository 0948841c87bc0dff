#pragma once

#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace mg {

class ArmatureNode;

/// The ways in which an ally's figure holds its gun, as its armature draws them: the picture "aim" straight ahead
/// and those named "aim 1", "aim 2" and on, each turned to another part of the scene, every one with the points
/// "muzzle", where its barrel ends, and "toward", a far point that the barrel points at. A pose is shown in place
/// of "aim", and of "shot" as well, whose recoil only the aim ahead has, so that standing, shooting, reloading and
/// falling all begin and end with the gun turned to the target. A figure without such points always aims ahead.
class AllyAims final {
public:
    explicit AllyAims(const ArmatureData& armature);

    /// Shows the pose whose line of fire, seen from behind, passes nearest to a point of the figure's space.
    void turn(ArmatureNode& figure, Vec2 target);
    /// How far the muzzle of the pose shown lies from that of the recoiling aim ahead.
    Vec2 muzzleShift() const;

private:
    struct Aim {
        std::string name;
        Vec2 muzzle;
        Vec2 toward;
    };
    static bool aimsAGun(const ArmatureData::Cutout& picture);
    static Aim aimOf(const ArmatureData::Cutout& picture);

    std::vector<Aim> aims_;  ///< The one ahead first.
    Vec2 recoiledMuzzle_;
    std::size_t shown_ = 0;
};

}  // namespace mg
