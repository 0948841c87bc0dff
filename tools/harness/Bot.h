#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace mg {

class Battle;
class BattleTarget;
class DlgGame;
class Harness;
class TouchDispatcher;

/// What the bot may spend, and how well it aims. It never throws a grenade, and never answers a prompt.
struct BotHabits {
    bool buysAmmunition = false;  ///< When the reserve is empty and the dollars suffice.
    bool usesMedkits = false;     ///< When its health is low and one is left.
    double tremor = 0;            ///< How far its aim wanders from the mark, in picture pixels.
    bool holdsFire = false;       ///< Keeps the trigger down while it aims, on the mark or not.
};

/// Plays a fight as a good player would, through touches alone: one thumb drags the crosshair onto a head, the other
/// holds the fire button while it is there. It reads the fight to know where the enemies are, and changes nothing
/// but by its fingers.
class Bot final {
public:
    static constexpr int kTenMinutes = 36000;

    explicit Bot(Harness& harness, BotHabits habits = {});

    /// Plays until the fight is over, a prompt, the tutorial or the pause menu shows, or the frames have passed.
    /// Lifts its fingers, and answers the frames that it played.
    int play(int frames = kTenMinutes);

private:
    bool canPlay() const;
    void think();
    const BattleTarget* chooseTarget() const;
    /// The point of the picture nearest to `point` that the crosshair can be dragged onto.
    Vec2 withinReach(Vec2 point) const;
    /// Where to aim so that the next shot meets the target.
    Vec2 lead(const BattleTarget& target);
    Vec2 tremor() const;
    void dragTowards(Vec2 picturePoint);
    void holdFire(bool held);
    void lookAfterSupplies(bool idle);
    void press(const std::string& button);
    void liftFingers();

    const DlgGame& hud() const;
    TouchDispatcher& touches() const;

    Harness& harness_;
    Battle& battle_;
    BotHabits habits_;
    /// The registry's id of the present target, which no other enemy of the fight shares. Its address would not
    /// do: a later enemy may be made where a dead one was, and so inherit its drift and the bot's loyalty.
    int targetId_ = 0;
    Vec2 targetWas_;
    std::optional<Vec2> thumb_;  ///< Where the aiming finger is, while it is down.
};

}  // namespace mg
