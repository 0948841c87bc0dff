#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Random.h"
#include "harness/monkey/FickleBridge.h"
#include "harness/monkey/Watchdog.h"

namespace mg {

class Harness;
class TouchDispatcher;

/// Plays without sense: two fingers on whatever can be touched, the back key, relaunches, changes of date and a
/// fickle bridge, all from a seed. A watchdog looks at every frame, and every so often the way back to the menu is
/// proved. The harness must have a scripted bridge and a running game; if it draws, a frame is drawn now and then.
class Monkey final {
public:
    Monkey(Harness& harness, std::uint64_t seed);

    /// Plays at least this many frames. A fault is an Error, which tells what led up to it.
    void play(int frames);

    const std::set<std::string>& windowsSeen() const { return watchdog_.windowsSeen(); }

private:
    struct Spot {
        std::string name;
        Vec2 point;
    };

    void act();

    // What it can do.
    void tap();
    void doubleTap();
    void drum();
    void tapWithBoth();
    void hold();
    void letGo();
    void drag();
    void pressBack();
    void idle();
    void fightWell();
    void loseFocus();
    void changeDate();
    void relaunch();
    void walkBack();

    /// Mostly a control that a finger would reach, sometimes any point of the screen.
    Spot pickSpot();
    std::vector<Spot> controls() const;
    Vec2 pointIn(const Rect& area);
    bool chance(int percent) { return random_.between(1, 100) <= percent; }
    void tapAt(Vec2 point);
    void wait(int frames);
    void note(const std::string& deed);
    TouchDispatcher& touches() const;

    Harness& harness_;
    Random random_;
    Watchdog watchdog_;
    FickleBridge bridge_;
    int frame_ = 0;
    int heldSince_ = 0;
    Vec2 held_;  ///< Where the second finger last came down.
    std::deque<std::string> diary_;
};

}  // namespace mg
