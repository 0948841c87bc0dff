/*
 * Supplies an engine without a game, which moves only when a test steps it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "harness/TempFolder.h"
#include "support/CapturedLog.h"

namespace mg {

/// An empty scene on an empty assets folder.
class SceneFixture : public testing::Test {
protected:
    void step(int steps = 1) {
        while (steps-- > 0) engine.step();
    }

    void tap(Vec2 point) {
        touches.down(0, point);
        touches.up(0, point);
    }

    // The order matters: assets needs the folder, the engine needs assets and log, and the last
    // two members refer into the engine.
    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
    Engine engine{assets, log};
    Node& scene = engine.scene();
    TouchDispatcher& touches = engine.touches();
};

}  // namespace mg
