// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#include "core/sprites/Model.h"

#include "core/GameWorld.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace mg {
namespace {

constexpr double kSecondsPerFrame = 0.1;
constexpr Vec2 kOverhead{0, 60};
constexpr double kOverheadScale = 0.7;

}  // namespace

// Both slots are plain pointers to nodes under m_real_sprite, so they are good only while that
// sprite stands. The main slot is built from m_real_sprite, which therefore has to be declared
// before it in the class.
Model::Model(GameWorld& world, std::string name)
    : sheets_(world.frameSheets),
      m_model_name(std::move(name)),
      m_real_sprite(std::make_shared<Sprite>(world.engine)),
      m_main_model_slot(&m_real_sprite->add<Sprite>()) {
    const std::shared_ptr<Effect> overhead = world.effect("effect5");
    overhead->set_parent(m_real_sprite.get());
    overhead->setPosition(kOverhead);
    overhead->setScale(kOverheadScale);
    m_up_effect_slot = overhead.get();
}

void Model::set_parent(Node* parent) {
    if (!m_real_sprite) return;
    // m_real_sprite shares ownership, so the sprite survives between leaving the old node and
    // joining the new one.
    m_real_sprite->removeFromParent();
    if (parent == nullptr) return;
    parent->engine().log().debug("!!!!!!!!!!!!!!!!!!!!!!!!");
    parent->addChild(m_real_sprite);
}

void Model::destroy() {
    // The sprite must be detached before the pointer is reset, because set_parent does nothing
    // without it. A second call is harmless, which matters as the destructor calls this again
    // after an explicit destroy.
    remove_sprite();
    m_main_model_slot = nullptr;
    m_up_effect_slot = nullptr;
    m_real_sprite.reset();
}

void Model::set_position(double x, double y) {
    if (m_real_sprite) m_real_sprite->setPosition({x, y});
}

void Model::set_mrror(bool flip) {
    if (m_real_sprite) m_real_sprite->setScaleX(flip ? -1 : 1);
}

void Model::play(const std::string& action, bool once, std::function<void()> done) {
    if (!m_real_sprite) return;
    const FrameSheets::Frames frames = framesOf(action);
    // An action that is lacking returns before anything is stopped, so the current animation runs
    // on and `done` is not called.
    if (!frames) return;

    m_main_model_slot->stopAction(m_cur_action);
    // This shows the new action's first frame at once. The check is needed because front() on an
    // empty list is undefined.
    if (!frames->empty()) m_main_model_slot->setFrame(frames->front());
    Action animation = act::animate(frames, kSecondsPerFrame);
    // A repeating animation has no end, so `done` is dropped here; only a single run gets it
    // appended.
    if (!once) {
        animation = act::repeatForever(std::move(animation));
    } else if (done) {
        animation = act::sequence(std::move(animation), act::call(std::move(done)));
    }
    // The id is kept so that the next play stops this animation and leaves other actions on the
    // slot alone.
    m_cur_action = m_main_model_slot->runAction(std::move(animation));
}

FrameSheets::Frames Model::framesOf(const std::string& action) {
    // The lookup inserts a null entry for a new action. If the sheets have no such frames the
    // entry stays null, and the next call asks them again.
    FrameSheets::Frames& cached = m_animations[action];
    if (cached) return cached;
    if (const FrameSheets::Frames shared = sheets_.frames(m_model_name, action)) {
        // Unlike an effect, a model shows its frames unshifted.
        std::vector<SpriteFrame> frames = *shared;
        for (SpriteFrame& frame : frames) frame.offset = {};
        cached = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    }
    return cached;
}

}  // namespace mg
