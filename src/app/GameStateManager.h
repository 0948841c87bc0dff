#pragma once

#include <optional>
#include <string>

#include "app/ResourceManager.h"

namespace mg {

class Node;
struct ScreenContext;

/// The states of the game's top level. Entering "loading" runs the whole start-up in one call: through "login"
/// to "scene", which shows the first window. From there the windows drive the game.
class GameStateManager final {
public:
    explicit GameStateManager(ScreenContext& game) : game_(game), resources_(game) {}

    void init(Node& root) { root_ = &root; }
    Node* get_game_root() const { return root_; }

    /// Enters a state, also the current one. A name that is no state is logged, and answers false.
    bool set_state(const std::string& name);
    const std::optional<std::string>& get_state() const { return state_; }

private:
    void enterLoading();
    void enterScene();

    ScreenContext& game_;
    ResourceManager resources_;
    Node* root_ = nullptr;
    std::optional<std::string> state_;
};

}  // namespace mg
