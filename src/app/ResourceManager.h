#pragma once

#include "profile/server/ClientMgr.h"

namespace mg {

class Node;
struct ScreenContext;

/// Brings the managers up, in the order in which they need each other.
class ResourceManager final {
public:
    explicit ResourceManager(ScreenContext& game);

    void init_game(Node& root);

    /// Asks the next `garbage_collection` to let go of the textures that nothing uses.
    void set_resource_dirty() { dirty_ = true; }
    void garbage_collection();

    const ClientMgr& client() const { return client_; }

private:
    ScreenContext& game_;
    ClientMgr client_;
    bool dirty_ = false;
};

}  // namespace mg
