#pragma once

#include "core/GameWorld.h"
#include "engine/platform/MemoryStore.h"
#include "harness/RecordingAudio.h"
#include "harness/SourceTree.h"
#include "support/SceneFixture.h"

namespace mg {

/// A world on an assets folder that holds only what a test puts there.
class WorldFixture : public SceneFixture {
protected:
    WorldFixture() { world.layers.init(scene); }
    ~WorldFixture() override { engine.clear(); }

    /// Copies one of the game's assets, under its own name or another.
    void borrow(const std::string& path, const std::string& as = {}) const {
        folder.write(as.empty() ? path : as, AssetFolder(sourceAssets()).read(path));
    }
    void addPicture(const std::string& path) const { borrow("ui/common_1.png", path); }

    RecordingAudio audio{assets};
    MemoryStore store;
    GameWorld world{engine, audio, store};
};

}  // namespace mg
