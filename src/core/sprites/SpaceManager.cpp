// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#include "core/sprites/SpaceManager.h"

#include "core/GameWorld.h"
#include "core/sprites/Camera.h"
#include "core/sprites/EntityManager.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace mg {

SpaceManager::SpaceManager(GameWorld& world) : world_(world), stepTimer_(world.engine) {}

void SpaceManager::init(Node& node) {
    // The old space hangs under the old root, so it ends before the root is replaced.
    current_space.reset();
    root = &node;
    // A repeated init keeps the running timer instead of starting it anew.
    if (stepTimer_.isIdle()) stepTimer_.start(0, [this](double) { step(); });
}

// The camera moves first so that the space streams around the fresh view. Entities move last, so
// the camera follows where they stood after the previous step. Without a space, none of them is
// stepped.
void SpaceManager::step() {
    if (!current_space) return;
    if (Camera* camera = world_.camera()) camera->update();
    _update();
    world_.entityManager->update();
}

void SpaceManager::_update() {
    if (current_space && world_.camera() != nullptr) current_space->update(world_.camera()->get_view_position());
}

void SpaceManager::set_space(int /*id*/) {
    if (root == nullptr) throw Error("the space manager has not been initialised");
    const SpaceSetting& town = kSpaceSettings.back();
    // Emplacing destroys the earlier space first, and its destructor takes its chunks off the
    // screen.
    current_space.emplace(*root, town);
    world_.engine.log().debug("set_space " + std::string(town.resname));
    world_.engine.log().debug("set_space2 Space");
    if (Camera* camera = world_.camera()) {
        // Keeping the camera half a screen from each edge stops the view from passing the town's
        // border. A half screen of 400 by 300 would allow x from 400 to 5841. Only the camera that
        // is current now gets this box.
        constexpr Vec2 kMargin = kScreen.center();
        camera->set_min_max_xy(kMargin.x, kMargin.y, town.width - kMargin.x, town.height - kMargin.y);
    }
}

void SpaceManager::on_player_change_map() {
    if (const Entity* player = world_.player()) set_space(player->map_id);
}

}  // namespace mg
