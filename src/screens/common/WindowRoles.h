#pragma once

// What windows ask of the others that they find by name.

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

/// The tutorial's overlay, "guide".
class TutorialPoll {
public:
    /// Stops the poll that looks for a lesson's moment during a fight, and answers whether it was running.
    virtual bool closeTime() = 0;

protected:
    ~TutorialPoll() = default;
};

}  // namespace mg
