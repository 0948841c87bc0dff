/*
 * Builds short scale, blink and move actions, which the caller has to run on a node.
 */
#include "spare/animations/EffectActionConfig.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace mg::effectAction_config {

Action get_acction(std::string_view name, Log& log) {
    using namespace act;
    // Shrinks, overshoots and settles in 0.2 seconds; it ends at scale 1, whatever scale the node
    // had before.
    if (name == JELLY) return sequence(scaleTo(0.1, 0.8), scaleTo(0.05, 1.3), scaleTo(0.05, 1));
    if (name == JELLY2) return sequence(scaleTo(0.1, {1.4, 0.6}), scaleTo(0.05, {0.8, 1.2}), scaleTo(0.05, 1));
    if (name == BLINK) return blink(1, 5);
    if (name == EXPOUTL || name == EXPOUTR) return moveTo(1, {400, 100}, ease::exponentialOut);
    // The almost instant first step makes the node grow from nothing.
    if (name == POP) return sequence(scaleTo(0.001, 0), scaleTo(1, 1.3), scaleTo(0.05, 1));
    log.debug("can't find action:" + std::string(name));
    return nullptr;
}

Action Scale1to1(Node& node, double from, double to, double seconds, std::function<void()> done) {
    // Happens during this call, before the returned action is run.
    node.setScale(from);
    return act::sequence(act::scaleTo(seconds, to), act::call(std::move(done)));
}

}  // namespace mg::effectAction_config
