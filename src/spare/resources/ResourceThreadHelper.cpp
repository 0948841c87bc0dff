#include "spare/resources/ResourceThreadHelper.h"

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/draw/TextureCache.h"

namespace mg {

std::optional<ResourceLoad> ResourceThreadHelper::getLoadedQueue() {
    if (queue_.empty()) return std::nullopt;
    ResourceLoad load = std::move(queue_.front());
    queue_.pop_front();
    try {
        const TexturePtr texture = engine_.textures().get(load.name);
        engine_.prepare(*texture);
        load.resource = texture;
    } catch (const AssetError& problem) {
        // The load still arrives, so that a list that holds it comes to an end.
        engine_.log().error(problem.what());
    }
    return load;
}

}  // namespace mg
