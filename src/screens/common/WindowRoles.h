#pragma once

// What the main menu asks of the windows that it finds by name.

namespace mg {

/// The weapons window, "CWq".
class GunDisplay {
public:
    /// Selects a gun.
    virtual void setShowId(int gunId) = 0;
    /// A gun's stored heat has changed.
    virtual void updatePerssNum(int gunId) = 0;

protected:
    ~GunDisplay() = default;
};

/// The fight's HUD, "CGame".
class HeatGauge {
public:
    /// Takes so much heat off the gun in hand.
    virtual void updateNowGunCool(double amount) = 0;

protected:
    ~HeatGauge() = default;
};

}  // namespace mg
