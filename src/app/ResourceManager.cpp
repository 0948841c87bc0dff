#include "app/ResourceManager.h"

#include "app/WindowTable.h"
#include "core/GameWorld.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"

namespace mg {

void ResourceManager::init_game(Node& root) {
    game_.world.game_manager.init();
    game_.world.layers.init(root);
    game_.setCountry("US");  // Until the first window has asked the bridge.
    game_.user.init();
    game_.windows.init(makeWindowTable(game_));
}

}  // namespace mg
