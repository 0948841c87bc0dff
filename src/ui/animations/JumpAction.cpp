/*
 * Sends icons out on a repeating timer and lets each fly by its own action sequence. One counter
 * of ticks ends the sending, another of landings ends the flight. A flight is set up first and
 * then started, and the running flag shuts out both calls until it has ended.
 */
#include "ui/animations/JumpAction.h"

#include <algorithm>

#include "data/TotalData.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Random.h"
#include "engine/widgets/ImageView.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr double kTickSeconds = 0.2;
constexpr int kScatter = 50;
constexpr Size kIconSize{56, 56};

}  // namespace

void jumpAcrio::setActions(int itemId, Vec2 from, Vec2 to, Callback onDone, int count, Callback onEmitEnd) {
    if (ifRun) return;
    mode = itemId;
    beginPoint = from;
    endPoint = to;
    callFuncs = std::move(onDone);
    callBacks = std::move(onEmitEnd);
    // The last tick sends no icon, so 2 is the least that shows one: a count of 8 gives seven
    // icons, a count of 0 or 1 gives one.
    TotalFrame = std::max(count, 2);
}

void jumpAcrio::startActions() {
    if (ifRun) return;
    ifRun = true;
    runMout = callControll = 0;
    every(kTickSeconds, [this] { runActions(); });
}

void jumpAcrio::stopAction(bool callNow) {
    if (!ifRun) return;
    ifRun = false;
    stopAllActions();
    removeAllChildren();
    // Called through a copy and after the flag is down, so the callback may set up and start the
    // next flight, which replaces the stored one.
    if (const Callback done = callFuncs; callNow && done) done();
}

void jumpAcrio::runActions() {
    if (++runMout >= TotalFrame) {
        // Ends the timer on this layer; the icons run their own actions and fly on.
        stopAllActions();
        if (callBacks) callBacks();
        return;
    }
    auto& icon = add<ImageView>("CUI/game/ImageView/Stop/" + ui_.data.data_itemConfigs.at(mode).iconPng);
    icon.setSize(kIconSize);
    icon.setContain(true);
    icon.setScale(0.01);
    icon.setX(beginPoint.x + ui_.random.between(-kScatter, kScatter));
    icon.setY(beginPoint.y + ui_.random.between(-kScatter, kScatter));
    icon.runAction(act::sequence(flight(), act::call([this, &icon] {
                                     icon.removeFromParent();
                                     if (++callControll == TotalFrame - 1) stopAction(true);
                                 })));
}

Action jumpAcrio::flight() {
    using namespace act;
    const double swell = ui_.random.between(28, 35) / 100.0;
    // Lies a tenth further out in x than the counter, 198 for 180, so the icon overshoots and is
    // then drawn back.
    const Vec2 turningPoint{endPoint.x * 1.1, endPoint.y};
    const double height = getHeight();
    return sequence(scaleTo(0.2, 1), delay(0.6),
                    spawn(scaleTo(swell, 1.5), jumpTo(1.5, turningPoint, height, 1, ease::out(0.3))),
                    spawn(scaleTo(0.65 - swell, 0.4), moveTo(0.1, endPoint, ease::in(0.1))));
}

double jumpAcrio::getHeight() const {
    // For points 300 apart in y this is 120, and the hop is between 60 and 120 high.
    const int highest = static_cast<int>(0.4 * std::abs(endPoint.y - beginPoint.y));
    return ui_.random.between(highest / 2, highest);
}

}  // namespace mg
