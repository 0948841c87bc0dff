#pragma once

namespace mg {

struct GunConfig;

/// The gun in hand in a fight, as a deal paid in the fight sees it. The fight holds its rounds and heat.
class GunInFight {
public:
    virtual ~GunInFight() = default;

    /// The gun table's record of the gun in hand.
    virtual const GunConfig& gun() const = 0;
    /// From 0 to 100.
    virtual double heat() const = 0;
    /// Adds a magazine that has been paid for to the reserve, and stores it as its charge is stored.
    virtual void buyBull() = 0;
    /// Cools the gun down, once it has been paid for, and stores it.
    virtual void coolDown() = 0;
};

}  // namespace mg
