#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameTick.h"
#include "app/ResourceManager.h"
#include "core/PackageUpdater.h"

namespace mg {

class Node;
struct ScreenContext;

/// The states of the game's top level. Entering "loading" runs the whole start-up in one call: through "login"
/// to "scene", which shows the first window. From there the windows drive the game.
class GameStateManager final {
public:
    explicit GameStateManager(ScreenContext& game);

    void init(Node& root) { root_ = &root; }
    Node* get_game_root() const { return root_; }

    /// Enters a state, also the current one. A name that is no state is logged, and answers false.
    bool set_state(const std::string& name);
    const std::optional<std::string>& get_state() const { return state_; }

    ResourceManager& resources() { return resources_; }
    /// While it runs, it also sweeps the textures when they are marked dirty.
    GameTick& tick() { return tick_; }

    /// Makes the updater at its first use. The game sets none, since that would bring in network code.
    std::function<std::unique_ptr<PackageUpdater>()> makeUpdater;
    /// Starts an update of the asset package and logs how it goes. Without an updater it is an Error.
    void updatePackage(std::function<void(int percent)> onProgress);

private:
    void enterLoading();
    void enterScene();

    ScreenContext& game_;
    ResourceManager resources_;
    GameTick tick_;
    std::unique_ptr<PackageUpdater> updater_;
    Node* root_ = nullptr;
    std::optional<std::string> state_;
};

}  // namespace mg
