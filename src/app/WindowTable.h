#pragma once

#include "ui/GameUIManager.h"

namespace mg {

struct ScreenContext;

/// Every window of the game, under the name by which the others find it.
GameUIManager::WindowTable makeWindowTable(ScreenContext& game);

}  // namespace mg
