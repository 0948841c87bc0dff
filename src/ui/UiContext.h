#pragma once

namespace mg {

class AudioManager;
class Compute;
class Deals;
class Dialage;
class Engine;
class GameCom;
class GameDataManager;
class GameUIManager;
class GameWorld;
class Random;
class Strings;
class TotalData;
class UserManager;
class sdk_test;

/// The managers that windows and widgets work with. `Game` owns them all, and they outlive every window.
struct UiContext {
    Engine& engine;
    GameWorld& world;
    AudioManager& audio;
    Random& random;
    const Strings& strings;
    const TotalData& data;
    UserManager& user;          ///< The stored profile.
    GameDataManager& progress;  ///< Settlement, missions, achievements and badges.
    GameCom& ledger;            ///< Spending and granting.
    Deals& deals;               ///< The purchases, each one operation.
    Compute& compute;           ///< Purchases and social actions.
    sdk_test& sdk;              ///< The line to the native bridge.
    GameUIManager& windows;
    Dialage& diale;  ///< The shared prompt.
};

}  // namespace mg
