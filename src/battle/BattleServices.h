#pragma once

namespace mg {

class BattleWindows;
class Engine;
class GameDataManager;
class GameWorld;
class Random;
class Strings;
class TotalData;
class UserManager;

/// What a fight uses of the rest of the game. All of it outlives the battle.
struct BattleServices {
    Engine& engine;
    Random& random;
    GameWorld& world;
    const TotalData& data;
    const Strings& strings;
    UserManager& user;
    GameDataManager& progress;
    BattleWindows& windows;
};

}  // namespace mg
