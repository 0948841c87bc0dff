/*
 * Builds the actions that change a node over a number of steps. The single actions come down to
 * tween() and differ in the `begin` function, which reads the node's starting state and returns
 * what to apply at each step. Sequence, Spawn and Repeat combine actions and pass the step down
 * through them: `spent` keeps a sequence from using one step of time twice, and `stopped` keeps
 * further parts from running once a call-back has stopped the action.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Steps.h"
#include "engine/scene/Node.h"

namespace mg::act {
namespace {

// Counts whole steps and applies the eased share of each. `begin_` runs in the first step, not at
// construction, so an action late in a sequence starts from where the earlier ones left the node.
class Tween final : public ActionBase {
public:
    Tween(int steps, std::function<Apply(Node&)> begin, Easing easing)
        : steps_(steps), begin_(std::move(begin)), easing_(std::move(easing)) {}

    bool advance(ActionStep& step) override {
        // A tween that takes time waits if an earlier part used up this step, and otherwise marks
        // it used. One of 0 steps runs either way, so a call after a delay runs in the step in
        // which the delay ends, while a second tween there starts a step later.
        if (steps_ > 0 && std::exchange(step.spent, true)) return false;
        const bool first = taken_++ == 0;
        const bool last = taken_ >= steps_;
        step.node.engine().log().guard([&] {
            if (first && begin_) apply_ = begin_(step.node);
            // The last step passes exactly 1, past the easing, which also avoids dividing by 0
            // steps. With 4 steps a linear tween passes 0.25, 0.5, 0.75 and 1.
            if (apply_) apply_(last ? 1 : easing_(static_cast<double>(taken_) / steps_));
        });
        return last;
    }

    // Resetting the count is enough, since the next step calls `begin_` again and replaces
    // `apply_`.
    void rewind() override { taken_ = 0; }

private:
    int steps_;
    int taken_ = 0;
    std::function<Apply(Node&)> begin_;
    Easing easing_;
    Apply apply_;
};

/// An action made of others.
class Group : public ActionBase {
public:
    explicit Group(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void rewind() override {
        ended_ = 0;
        for (const Action& part : parts_) part->rewind();
    }

protected:
    std::vector<Action> parts_;
    std::size_t ended_ = 0;
};

class Sequence final : public Group {
public:
    using Group::Group;

    // One step can end several parts, such as a tween and the calls behind it. An empty sequence
    // ends at once.
    bool advance(ActionStep& step) override {
        while (ended_ < parts_.size() && !step.stopped && parts_[ended_]->advance(step)) ++ended_;
        return ended_ == parts_.size();
    }
};

class Spawn final : public Group {
public:
    using Group::Group;

    bool advance(ActionStep& step) override {
        // While no part has ended the flags are all false anyway, so this test also serves to
        // clear them after a rewind.
        if (ended_ == 0) done_.assign(parts_.size(), false);
        const bool wasSpent = step.spent;
        for (std::size_t index = 0; index < parts_.size() && !step.stopped; ++index) {
            if (done_[index]) continue;
            // Each part gets the flag as it was before the spawn, so one part's use of the step
            // does not hold back its siblings.
            ActionStep own{step.node, step.stopped, wasSpent};
            done_[index] = parts_[index]->advance(own);
            ended_ += done_[index] ? 1 : 0;
            step.spent = step.spent || own.spent;
        }
        return ended_ == parts_.size();
    }

private:
    std::vector<bool> done_;
};

class Repeat final : public ActionBase {
public:
    Repeat(Action round, std::optional<int> times) : round_(std::move(round)), times_(times) {}

    bool advance(ActionStep& step) override {
        // At most one round ends per step, so an endless repeat of instant actions cannot hang the
        // step. Three rounds of a call take three steps, and 0 times ends without running the
        // round.
        if (!isOver() && round_->advance(step)) {
            ++rounds_;
            round_->rewind();
        }
        return isOver();
    }

    void rewind() override {
        rounds_ = 0;
        round_->rewind();
    }

private:
    bool isOver() const { return times_ && rounds_ >= *times_; }

    Action round_;
    std::optional<int> times_;
    std::int64_t rounds_ = 0;
};

Action instant(std::function<void(Node&)> work) {
    return tween(0, [work = std::move(work)](Node& node) {
        work(node);
        return Apply();
    });
}

/// Exact at both ends, which a plain a + (b - a) t is not.
Vec2 between(Vec2 from, Vec2 to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// `t` is the place within the current hop: with 2 hops, a share of 0.25 gives 0.5 and the full
// height, and a share of 1 gives 0, back on the line.
Vec2 hopLift(double share, double height, int hops) {
    const double t = std::fmod(share * hops, 1);
    return {0, 4 * height * t * (1 - t)};
}

Apply scaling(Node& node, Vec2 target) {
    return [&node, from = Vec2{node.scaleX(), node.scaleY()}, target](double share) {
        const Vec2 scale = between(from, target, share);
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
    };
}

Apply turning(Node& node, double target) {
    return [&node, from = node.rotation(), target](double share) { node.setRotation(std::lerp(from, target, share)); };
}

}  // namespace

Action tween(double seconds, std::function<Apply(Node&)> begin, Easing easing) {
    return std::make_unique<Tween>(stepsFor(seconds), std::move(begin), std::move(easing));
}

Action valueFromTo(double seconds, double from, double to, std::function<void(double)> set, Easing easing) {
    const Apply apply = [from, to, set = std::move(set)](double share) { set(std::lerp(from, to, share)); };
    return tween(
        seconds, [apply](Node&) { return apply; }, std::move(easing));
}

Action moveTo(double seconds, Vec2 target, Easing easing) {
    return jumpTo(seconds, target, 0, 1, std::move(easing));
}

Action moveBy(double seconds, Vec2 offset, Easing easing) {
    return jumpBy(seconds, offset, 0, 1, std::move(easing));
}

Action jumpTo(double seconds, Vec2 target, double height, int hops, Easing easing) {
    const auto begin = [=](Node& node) -> Apply {
        return [=, &node, from = node.position()](double share) {
            node.setPosition(between(from, target, share) + hopLift(share, height, hops));
        };
    };
    return tween(seconds, begin, std::move(easing));
}

// Adds only the difference from the way already gone, kept in `gone`, so other movement is
// preserved. For an offset of 100 without height, shares of 0.25 and 0.5 add 25 each.
Action jumpBy(double seconds, Vec2 offset, double height, int hops, Easing easing) {
    const auto begin = [=](Node& node) -> Apply {
        return [=, &node, gone = Vec2()](double share) mutable {
            const Vec2 way = offset * share + hopLift(share, height, hops);
            node.setPosition(node.position() + (way - std::exchange(gone, way)));
        };
    };
    return tween(seconds, begin, std::move(easing));
}

Action scaleTo(double seconds, double scale, Easing easing) {
    return scaleTo(seconds, Vec2{scale, scale}, std::move(easing));
}

Action scaleTo(double seconds, Vec2 scale, Easing easing) {
    const auto begin = [scale](Node& node) { return scaling(node, scale); };
    return tween(seconds, begin, std::move(easing));
}

// The target comes from the scale at the start, so a repeat compounds: factor 2 run twice from 1
// ends at 4.
Action scaleBy(double seconds, double factor, Easing easing) {
    const auto begin = [factor](Node& node) { return scaling(node, Vec2{node.scaleX(), node.scaleY()} * factor); };
    return tween(seconds, begin, std::move(easing));
}

Action rotateTo(double seconds, double degrees, Easing easing) {
    const auto begin = [degrees](Node& node) { return turning(node, degrees); };
    return tween(seconds, begin, std::move(easing));
}

// Unlike jumpBy(), this fixes its target at the start, so turns made by others meanwhile are
// overwritten.
Action rotateBy(double seconds, double degrees, Easing easing) {
    const auto begin = [degrees](Node& node) { return turning(node, node.rotation() + degrees); };
    return tween(seconds, begin, std::move(easing));
}

Action fadeTo(double seconds, int opacity, Easing easing) {
    const auto begin = [opacity](Node& node) -> Apply {
        return [&node, from = node.opacity(), opacity](double share) {
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, share))));
        };
    };
    return tween(seconds, begin, std::move(easing));
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

// Takes no easing, so the share stays within 0 to 1 and the mixed channels fit a byte.
Action tintTo(double seconds, Color color) {
    return tween(seconds, [color](Node& node) -> Apply {
        return [&node, from = node.color(), color](double share) {
            const auto mix = [share](int a, int b) {
                return static_cast<std::uint8_t>(std::lround(std::lerp(a, b, share)));
            };
            node.setColor({mix(from.r, color.r), mix(from.g, color.g), mix(from.b, color.b)});
        };
    });
}

Action blink(double seconds, int times) {
    return tween(seconds, [times](Node& node) -> Apply {
        return [&node, was = node.isVisible(), times](double share) {
            // Each blink hides the node in its first half and shows it in the second: with 2
            // blinks, a share of 0.25 gives 0.5, hidden, and 0.3 gives 0.6, visible.
            node.setVisible(share >= 1 ? was : std::fmod(share * times, 1) > 0.5);
        };
    });
}

Action delay(double seconds) {
    return tween(seconds, {});
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> parts) {
    return std::make_unique<Sequence>(std::move(parts));
}

Action spawn(std::vector<Action> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}

Action repeat(Action round, int times) {
    return std::make_unique<Repeat>(std::move(round), times);
}

Action repeatForever(Action round) {
    return std::make_unique<Repeat>(std::move(round), std::nullopt);
}

}  // namespace mg::act
