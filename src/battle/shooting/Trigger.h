#pragma once

namespace mg {

class Arsenal;
class Battle;
class BattleHud;
class Hero;

/// Turns the held fire button into shots at the gun's cadence, and an empty magazine into a reload.
class Trigger final {
public:
    explicit Trigger(Battle& battle) : battle_(battle) {}

    /// Lets a gun that has just been taken in hand fire at once.
    void makeReady(const Hero& gun);
    /// One frame of a running fight.
    void step(BattleHud& hud, Hero& gun);

private:
    void shoot(Arsenal& arsenal, Hero& gun);
    void reload(Arsenal& arsenal);

    Battle& battle_;
    double framesRested_ = 0;  ///< Since the last pull; the rapid-fire prop makes it count faster.
};

}  // namespace mg
