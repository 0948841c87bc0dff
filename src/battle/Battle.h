#pragma once

#include "battle/BattleServices.h"
#include "battle/GameFireSence.h"
#include "battle/GameSenceManager.h"

namespace mg {

/// The fight without its windows. Its two halves call each other and so are made together; they last for the whole
/// run, and lie idle between fights.
class Battle final {
public:
    /// Also teaches the world the two kinds of armature that a fight spawns, and the mixer the groups of its sounds.
    explicit Battle(const BattleServices& battleServices);
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    const BattleServices services;
    GameFireSence scene;
    GameSenceManager manager;
};

}  // namespace mg
