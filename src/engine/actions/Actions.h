#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// The actions that a node can run. Each takes its starting value from the node at its own first step, and
/// lasts whole steps.
namespace mg::act {

/// Applies the share of the way that has been gone.
using Apply = std::function<void(double share)>;

/// The general form: `begin` looks at the node when the action starts and answers what to do at each step.
Action tween(double seconds, std::function<Apply(Node&)> begin, Easing easing = ease::linear);

/// Hands `set` the values from `from` to `to`, as a filling bar or a running counter needs them.
Action valueFromTo(double seconds, double from, double to, std::function<void(double)> set,
                   Easing easing = ease::linear);

Action moveTo(double seconds, Vec2 target, Easing easing = ease::linear);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(double seconds, Vec2 offset, Easing easing = ease::linear);
/// Hops along the straight line, each hop lifting the node by 4 h t (1 - t).
Action jumpTo(double seconds, Vec2 target, double height, int hops = 1, Easing easing = ease::linear);
Action jumpBy(double seconds, Vec2 offset, double height, int hops = 1, Easing easing = ease::linear);

Action scaleTo(double seconds, double scale, Easing easing = ease::linear);
Action scaleTo(double seconds, Vec2 scale, Easing easing = ease::linear);
Action scaleBy(double seconds, double factor, Easing easing = ease::linear);
Action rotateTo(double seconds, double degrees, Easing easing = ease::linear);
Action rotateBy(double seconds, double degrees, Easing easing = ease::linear);

Action fadeTo(double seconds, int opacity, Easing easing = ease::linear);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
/// Hides and shows the node that many times, and leaves it as it was.
Action blink(double seconds, int times);

Action delay(double seconds);
/// Takes no time. An exception in the call-back is reported, and the actions after it go on.
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> parts);
/// Runs the parts side by side until the longest has ended.
Action spawn(std::vector<Action> parts);
/// Starts at most one round a step.
Action repeat(Action round, int times);
Action repeatForever(Action round);

template <typename... Parts>
std::vector<Action> listOf(Parts... parts) {
    std::vector<Action> list;
    (list.push_back(std::move(parts)), ...);
    return list;
}

template <typename... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <typename... Rest>
Action spawn(Action first, Rest... rest) {
    return spawn(listOf(std::move(first), std::move(rest)...));
}

}  // namespace mg::act
