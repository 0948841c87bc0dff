#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace mg {

struct UiContext;

/// The reward flight: icons of an item pop up one after another where it was won, and hop to a counter. It is the
/// layer that they fly on, so add it to a window's view (`view->add<jumpAcrio>(game)`); a flight ends silently
/// when that view leaves the screen.
class jumpAcrio final : public Node {
public:
    using Callback = std::function<void()>;

    static constexpr Vec2 kDollarCounter{180, 585};
    static constexpr Vec2 kGoldCounter{375, 590};

    jumpAcrio(Engine& engine, const UiContext& ui) : Node(engine), ui_(ui) {}

    /// Sets the next flight up; ignored while one runs. One icon fewer than `count` flies, and at least one.
    /// `onDone` runs when the last has landed, `onEmitEnd` one tick after the last has set out.
    void setActions(int itemId, Vec2 from, Vec2 to, Callback onDone = {}, int count = 8, Callback onEmitEnd = {});
    /// Ignored while a flight runs.
    void startActions();
    /// Ends a running flight at once; `onDone` runs only with `callNow`.
    void stopAction(bool callNow = false);
    bool isFlying() const { return ifRun; }

private:
    void onLeaveScene() override { stopAction(); }
    /// One tick of the emitter.
    void runActions();
    Action flight();
    double getHeight() const;

    const UiContext& ui_;
    bool ifRun = false;
    int mode = 0;  ///< The item whose icon flies.
    Vec2 beginPoint;
    Vec2 endPoint;
    Callback callFuncs;
    Callback callBacks;
    int TotalFrame = 0;    ///< The emitter's ticks in all.
    int runMout = 0;       ///< Its ticks so far.
    int callControll = 0;  ///< The icons that have landed.
};

}  // namespace mg
