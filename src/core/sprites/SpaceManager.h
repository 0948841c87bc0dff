// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <optional>

#include "core/Timer.h"
#include "core/sprites/Space.h"

namespace mg {

class GameWorld;

/// Holds the current space and, once initialised, steps the camera, the space and the entities.
class SpaceManager final {
public:
    explicit SpaceManager(GameWorld& world);

    /// Starts the steps, with no space yet. Spaces will join `node`.
    void init(Node& node);
    /// Streams the current space around the current camera, when there are both.
    void _update();
    /// Replaces the space and keeps the current camera inside it. Every id gives the town, the one space in use.
    /// Before `init` it is an Error.
    void set_space(int id);
    /// Enters the space that the player is in.
    void on_player_change_map();

private:
    void step();

    GameWorld& world_;
    Node* root = nullptr;
    std::optional<Space> current_space;
    timer stepTimer_;
};

}  // namespace mg
