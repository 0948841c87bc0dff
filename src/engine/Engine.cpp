/*
 * Owns the scene and its shared services and drives them step by step. A step raises the count
 * first, so that what runs in it sees the new number, then advances the busy nodes, the scheduler
 * and the armatures, and last lets go of what was handed to releaseLater(). Drawing is a separate
 * call that does nothing without a renderer.
 */
#include "engine/Engine.h"

#include <utility>

#include "engine/actions/Scheduler.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/draw/Pen.h"
#include "engine/draw/TextureCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"

namespace mg {

Engine::Engine(const AssetFolder& assets, Log& log, Renderer* renderer)
    : assets_(assets),
      log_(log),
      renderer_(renderer),
      textures_(std::make_unique<TextureCache>(assets)),
      fonts_(std::make_unique<Fonts>(assets)),
      armatures_(std::make_unique<ArmatureLibrary>(*this)),
      layouts_(std::make_unique<LayoutLibrary>(*this)),
      scheduler_(std::make_unique<Scheduler>(*this)),
      touches_(std::make_unique<TouchDispatcher>(*this)),
      scene_(std::make_shared<Node>(*this)) {
    scene_->setContentSize(kScreen);
    scene_->enterScene();
}

// Runs while the services still exist, since the members are destroyed only after this body.
Engine::~Engine() {
    clear();
}

void Engine::step() {
    ++stepCount_;
    stepNodes();
    scheduler_->step();
    armatures_->step();
    // Ending one object may release others.
    while (!released_.empty()) std::exchange(released_, {});
}

void Engine::stepNodes() {
    // Nodes that become busy during the walk wait for the next step.
    for (std::size_t index = 0, count = busyNodes_.size(); index < count; ++index) {
        // A step may add to `busyNodes_` and so move its pointers, but this reference is to the
        // node itself, which stays put.
        Node& node = *busyNodes_[index];
        if (node.isRunning()) node.step();
    }
    std::erase_if(busyNodes_, [this](const NodePtr& node) {
        node->listedAsBusy_ = node->isBusy();
        // Keeps the node past the erasing, so that none is destroyed while the list is being
        // rearranged.
        if (!node->listedAsBusy_) releaseLater(node);
        return !node->listedAsBusy_;
    });
}

void Engine::draw() const {
    if (renderer_ == nullptr) return;
    // Only between frames: a renderer keeps the addresses of a frame's textures until it has shown the frame.
    fonts_->glyphs().startFrame();
    scene_->visit(Pen{*renderer_});
}

void Engine::prepare(const Texture& texture) const {
    if (renderer_ != nullptr) renderer_->prepare(texture);
}

void Engine::clear() {
    scene_->removeAllChildren();
    scene_->stopAllActions();
    scheduler_->clear();
    armatures_->cancelLoads();
    touches_->clear();
    // The flag must match membership in `busyNodes_`, so it is cleared on each node of the emptied
    // list.
    for (const NodePtr& node : std::exchange(busyNodes_, {})) node->listedAsBusy_ = false;
    while (!released_.empty()) std::exchange(released_, {});
}

}  // namespace mg
