/*
 * Builds each preset as one action sequence whose last step clears the node's actions and then
 * reports.
 */
#include "ui/animations/QelActions.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace mg {

void QelActions::Actions03(Vec2 from, Vec2 to, Callback done) const {
    node_->engine().log().debug("QelActions:Actions03");
    node_->setOpacity(255);
    node_->setPosition(from);
    // Ends an earlier run first, so that two slides do not pull at the node together.
    node_->stopAllActions();
    node_->runAction(act::sequence(act::moveTo(0.8, to), act::delay(0.5), act::fadeOut(0.2), ending(std::move(done))));
}

void QelActions::Actions04(double seconds, Callback done) const {
    node_->setOpacity(0);
    node_->runAction(act::sequence(act::fadeIn(seconds), ending(std::move(done))));
}

Action QelActions::ending(Callback done) const {
    // Holds the node itself, not this object, which may be gone or set to another node by then.
    return act::call([node = node_, done = std::move(done)] {
        node->stopAllActions();
        if (done) done();
    });
}

}  // namespace mg
