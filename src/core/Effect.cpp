/*
 * Plays one action of a frame-sheet model on the sprite itself and, after a single play, hides or
 * destroys it. `destroy` sets a flag that makes later calls of all three methods return at once.
 */
#include "core/Effect.h"

#include "core/FrameSheets.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace mg {

void Effect::set_parent(Node* parent, int zOrder) {
    if (m_is_destroy) return;
    removeFromParent();
    if (parent != nullptr) parent->addChild(shared_from_this(), zOrder);
}

void Effect::play(const std::string& action, bool once, std::optional<double> rotation, bool hideOnly) {
    if (m_is_destroy) return;
    setVisible(true);
    const FrameSheets::Frames frames = sheets_.frames(m_model_name, action);
    // An unknown action returns before the stop below, so whatever was playing goes on.
    if (!frames) return;

    stopAction(m_cur_action);
    if (rotation) setRotation(*rotation);
    if (!frames->empty()) setFrame(frames->front());
    // The first play fixes an action's speed: begun at 0.1, it stays at 0.1 even if `m_PlaySpeed`
    // is 0.05 by the next play.
    Action animation = act::animate(frames, m_animations.try_emplace(action, m_PlaySpeed).first->second);
    if (once) {
        m_cur_action =
            runAction(act::sequence(std::move(animation), hideOnly ? act::hide() : act::call([this] { destroy(); })));
    } else {
        m_cur_action = runAction(act::repeatForever(std::move(animation)));
    }
}

void Effect::destroy() {
    if (m_is_destroy) return;
    m_is_destroy = true;
    stopAllActions();
    removeFromParent();
    engine().log().debug(">>>>>>>>>>Effect:destroy()");
}

}  // namespace mg
