#pragma once

namespace mg {

class ArmatureNode;
class Node;
struct GunConfig;
struct UiContext;

/// The lit bench on which the weapons screen presents one gun: its model, name, description, stars and reserve.
class GunBench final {
public:
    GunBench(UiContext& ui, Node& bench);

    /// Shows everything but the model as the profile has it now.
    void describe(const GunConfig& gun) const;
    /// Holds the model at the gun's level, which cuts an upgrade's animation short.
    void pose(const GunConfig& gun);

    /// Fits the part and lands the star of the level that the gun has just reached.
    void playUpgrade(const GunConfig& gun);
    bool isUpgrading() const { return bshengji; }
    /// A burst of light behind the gun.
    void flash() const;

private:
    int levelOf(const GunConfig& gun) const;
    Node& starPlace(int place) const;
    void setGunlevel(const GunConfig& gun) const;
    void landStar(int place) const;

    UiContext& ui_;
    Node& bench_;
    ArmatureNode& model_;
    bool bshengji = false;  ///< Whether an upgrade's animation runs.
};

}  // namespace mg
