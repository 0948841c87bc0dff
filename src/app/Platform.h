#pragma once

namespace mg {

class AssetFolder;
class Audio;
class Bridge;
class Calendar;
class Log;
class Random;
class Renderer;
class Store;

/// What a host hands a game. All of it outlives the game.
struct Platform {
    const AssetFolder& assets;
    Log& log;
    Store& store;
    Audio& audio;
    const Calendar& calendar;
    Random& random;
    Bridge* bridge = nullptr;      ///< Null on a host without one.
    Renderer* renderer = nullptr;  ///< Null for a game that is never drawn.
    bool opensTileGame = false;    ///< Whether the side game opens in place of the menu.
};

}  // namespace mg
