/*
 * Runs two endless actions on a button, the fading of its alarm child and its own swelling;
 * holding and resuming touch only the swelling, and a flag remembers whether there is one to
 * resume.
 */
#include "screens/fight/hud/Pulse.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace mg {
namespace {

constexpr double kBeatSeconds = 0.5;

}  // namespace

Pulse::Pulse(Node& button, double swell) : button_(button), alarm_(button.get("Alarm")), swell_(swell) {
    stop();
}

void Pulse::start() {
    if (on_) return;
    on_ = true;
    alarm_.setOpacity(0);
    alarm_.setVisible(true);
    alarm_.runAction(act::repeatForever(act::sequence(act::fadeIn(kBeatSeconds), act::fadeOut(kBeatSeconds))));
    resume();
}

void Pulse::stop() {
    on_ = false;
    hold();
    button_.setScale(1);
    alarm_.stopAllActions();
    alarm_.setVisible(false);
}

void Pulse::hold() {
    button_.stopAllActions();
}

void Pulse::resume() {
    // A button that still has an action is left alone, so repeated calls stack no second swelling.
    if (!on_ || button_.hasActions()) return;
    button_.runAction(
        act::repeatForever(act::sequence(act::scaleTo(kBeatSeconds, swell_), act::scaleTo(kBeatSeconds, 1))));
}

}  // namespace mg
