/*
 * Prepares the world, the layers, the language, the profile and the window table before the first
 * window shows, and later sweeps unused textures on request.
 */
#include "app/ResourceManager.h"

#include <utility>

#include "app/WindowTable.h"
#include "core/GameWorld.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/draw/TextureCache.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"

namespace mg {

ResourceManager::ResourceManager(ScreenContext& game) : game_(game), client_(game.engine.log()) {}

void ResourceManager::init_game(Node& root) {
    game_.world.game_manager.init();
    client_.init();
    client_.reg("role_name", std::bind_front(reg_callback_by_http, std::ref(game_.engine.log())));
    game_.world.layers.init(root);
    game_.setCountry("US");  // Until the first window has asked the bridge.
    game_.user.init();
    game_.windows.init(makeWindowTable(game_));
}

void ResourceManager::garbage_collection() {
    // Clears the mark as it reads it, so several marks between two calls cost one sweep.
    if (!std::exchange(dirty_, false)) return;
    game_.engine.log().debug("引擎检查资源回收");
    game_.engine.textures().removeUnused();
}

}  // namespace mg
