#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/Platform.h"
#include "core/KeypadMainLayer.h"
#include "engine/base/Geometry.h"

namespace mg {

class Engine;
class GameStateManager;
struct ScreenContext;

/// One run of the game. It owns one instance of every manager and wires them together; nothing is global, so a
/// game can end and another start on the same store. The host feeds it steps, touches and keys.
class Game final {
public:
    /// Runs the start-up chain, up to the show of the first window. An error in it is reported and thrown on.
    explicit Game(const Platform& platform);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Advances a sixtieth of a second. What was stored since the last step is then committed together.
    void step();

    /// A key was released. It does nothing under a question of the prompt or under the tutorial.
    void releaseKey(Key key);

    /// Where a second finger would come down now, for hosts that have only one pointer.
    std::optional<Vec2> secondFinger() const;

    /// Whether the player has chosen to leave, or the game cannot go on.
    bool hasQuit() const;
    /// Why the game cannot go on, if it has ended for that.
    const std::optional<std::string>& failure() const;

    /// Lets the windows store what they still hold, and commits. The host calls it when the program ends.
    void close();

    /// Tells the player, in their language, that what they did since the last save is lost, and why.
    std::string lostProgress(const std::exception& failure) const;

    Engine& engine() const;
    ScreenContext& context() const;
    GameStateManager& states() const;

private:
    struct Managers;

    std::unique_ptr<Managers> managers_;
};

}  // namespace mg
