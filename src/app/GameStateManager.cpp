/*
 * Moves the game through its named top-level states: `set_state` looks the name up in a table of
 * actions, records it and runs its action, which may itself call `set_state`. Start-up is such a
 * chain, nested in one call, so it returns only after the first window has been asked for. The
 * root node must have been handed over through `init` before "loading" is entered. The package
 * updater stands apart from the states and is made only when an update is asked for.
 */
#include "app/GameStateManager.h"

#include <functional>
#include <map>

#include "core/GameWorld.h"
#include "core/WindowNames.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

const char* describe(PackageUpdater::Failure failure) {
    switch (failure) {
        case PackageUpdater::Failure::NoNewVersion: return "no new version";
        case PackageUpdater::Failure::Network: return "network error";
        case PackageUpdater::Failure::Refused: return "package refused";
        // Storage shares the text below, which also answers a value outside the enum.
        case PackageUpdater::Failure::Storage: break;
    }
    return "cannot write the package";
}

}  // namespace

GameStateManager::GameStateManager(ScreenContext& game)
    : game_(game), resources_(game), tick_(game.engine, [this] { resources_.garbage_collection(); }) {}

bool GameStateManager::set_state(const std::string& name) {
    // What entering each state does. Leaving one does nothing.
    const std::map<std::string, std::function<void()>> states{
        {"update", [this] { set_state("loading"); }}, {"loading", [this] { enterLoading(); }},
        {"login", [this] { set_state("scene"); }},    {"choose", [] {}},
        {"scene", [this] { enterScene(); }},          {"combat", [] {}},
    };
    const auto enter = states.find(name);
    if (enter == states.end()) {
        game_.engine.log().debug("GameStateManager has not this state:" + name);
        return false;
    }
    // Recorded before the action runs, because the action can enter further states:
    // `set_state("loading")` passes through "login" and returns with `state_` at "scene". Recorded
    // afterwards, the outer calls would put "loading" back.
    state_ = name;
    enter->second();
    return true;
}

void GameStateManager::updatePackage(std::function<void(int percent)> onProgress) {
    if (!updater_ && makeUpdater) updater_ = makeUpdater();
    if (!updater_) throw Error("this program has no updater");
    Log& log = game_.engine.log();
    updater_->update({.onError = [&log](PackageUpdater::Failure failure) { log.debug(describe(failure)); },
                      .onProgress =
                          [&log, onProgress = std::move(onProgress)](int percent) {
                              log.debug("downloading " + std::to_string(percent) + "%");
                              if (onProgress) onProgress(percent);
                          },
                      .onSuccess = [&log] { log.debug("downloading ok"); }});
}

void GameStateManager::enterLoading() {
    // Sets up the layers from which `enterScene` takes the UI layer, so it must come first.
    resources_.init_game(*root_);
    set_state("login");
}

void GameStateManager::enterScene() {
    game_.world.game_KeypadMainLayer.addKeypadMainLayer(*game_.world.layers.get_layer_ui());
    game_.user.init();
    // Nothing shows before this window, so without it the player would see a black window for good.
    game_.windows.show_window(window_name::kMainLoading,
                              [this](const std::exception& exception) { game_.failToOpen(exception); });
}

}  // namespace mg
