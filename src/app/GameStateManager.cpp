#include "app/GameStateManager.h"

#include <functional>
#include <map>

#include "core/GameWorld.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"
#include "ui/GameUIManager.h"

namespace mg {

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
    state_ = name;
    enter->second();
    return true;
}

void GameStateManager::enterLoading() {
    resources_.init_game(*root_);
    set_state("login");
}

void GameStateManager::enterScene() {
    game_.world.game_KeypadMainLayer.addKeypadMainLayer(*game_.world.layers.get_layer_ui());
    game_.user.init();
    game_.windows.show_window("mainloading");
}

}  // namespace mg
