#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/draw/Texture.h"

namespace mg {

class Engine;

enum class ResourceType { Texture };

/// A requested load and, once it has finished, its result.
struct ResourceLoad {
    int kind = 0;  ///< Whose request it is.
    ResourceType type = ResourceType::Texture;
    std::string name;
    TexturePtr resource;  ///< Null when the file could not be read.
};

/// Loads resources in the order asked for. Textures can only be made on the drawing thread, so instead of working
/// beside the game it spreads the work: each look at the queue finishes one load.
class ResourceThreadHelper final {
public:
    explicit ResourceThreadHelper(Engine& engine) : engine_(engine) {}

    void addLoadingQueue(int kind, ResourceType type, std::string name) {
        queue_.push_back({kind, type, std::move(name)});
    }
    /// Nothing when no load was waiting.
    std::optional<ResourceLoad> getLoadedQueue();

private:
    Engine& engine_;
    std::deque<ResourceLoad> queue_;
};

}  // namespace mg
