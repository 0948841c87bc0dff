#pragma once

namespace mg {

class Node;
struct ScreenContext;

/// Brings the managers up, in the order in which they need each other.
class ResourceManager final {
public:
    explicit ResourceManager(ScreenContext& game) : game_(game) {}

    void init_game(Node& root);

private:
    ScreenContext& game_;
};

}  // namespace mg
