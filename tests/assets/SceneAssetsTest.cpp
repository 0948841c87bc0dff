/*
 * Checks the battle scenes, the stage map pages and the backdrops against the configuration tables
 * that use them. For each battle scene a tile map is loaded and turned into a hit map, whose
 * terrain is then sampled on a grid and along the monsters' ways. The remaining tests decode
 * pictures to compare their sizes, and read the alpha of the region overlays at the checkpoint
 * markers.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/HitMap.h"
#include "data/TotalData.h"
#include "engine/base/AssetFolder.h"
#include "engine/tilemap/TileMap.h"
#include "harness/SourceTree.h"
#include "host/Bitmap.h"

namespace mg {
namespace {

constexpr int kSceneWidth = 2304;
constexpr int kSceneHeight = 1152;
constexpr int kHorizon = 512;
const std::string kPageFolder = "CUI/game/ImageView/Checkpoint/";

std::pair<int, int> sizeOf(const Bitmap& picture) {
    return {picture.width, picture.height};
}

Vec2 pointAt(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// Whether the straight way between two points runs over floor alone.
testing::AssertionResult isOpenGround(const HitMap& map, Vec2 from, Vec2 to) {
    // Both ends are included, which makes 41 samples; on a way 1000 units long they lie 25 apart.
    constexpr int kSteps = 40;
    for (int step = 0; step <= kSteps; ++step) {
        const Vec2 point = from + (to - from) * (static_cast<float>(step) / kSteps);
        if (map.terrainAt(point) != Terrain::Floor) {
            return testing::AssertionFailure() << "no floor at " << point.x << ", " << point.y;
        }
    }
    return testing::AssertionSuccess();
}

class SceneAssets : public testing::Test {
protected:
    AssetFolder assets{sourceAssets()};
    const TotalData data;
};

class BattleSceneAssets : public SceneAssets, public testing::WithParamInterface<std::string> {
protected:
    // Must stay ahead of the hit map, which is built from it.
    const TileMap tiles{assets, "CUI/sence/" + GetParam() + ".tmx"};
    const HitMap map{tiles};
};

TEST_P(BattleSceneAssets, TheHitMapCoversThePictureWithSkyAboveTheHorizonAndFloorBelow) {
    EXPECT_EQ(sizeOf(Bitmap::decode(assets, "CUI/sence/" + GetParam() + ".jpg")), std::pair(kSceneWidth, kSceneHeight));
    EXPECT_EQ(tiles.columns() * tiles.tileSize().width, kSceneWidth);
    EXPECT_EQ(tiles.rows() * tiles.tileSize().height, kSceneHeight);

    constexpr int kStride = 16;
    int skyAtTheTop = 0;
    for (int x = kStride / 2; x < kSceneWidth; x += kStride) {
        if (map.terrainAt(pointAt(x, kSceneHeight - 1)) == Terrain::Sky) skyAtTheTop += kStride;
        // Samples start half a stride in, so they fall at 504 and 520 and none lies on the horizon
        // itself. Only the wrong one of the two terrains is refused; any other kind may appear on
        // either side.
        for (int y = kStride / 2; y < kSceneHeight; y += kStride) {
            ASSERT_NE(map.terrainAt(pointAt(x, y)), y > kHorizon ? Terrain::Floor : Terrain::Sky) << x << ", " << y;
        }
    }
    // Each column of sky stands for 16 units, and the sum must exceed 288, so at least 19 columns
    // have to show sky at the top edge.
    EXPECT_GT(skyAtTheTop, kSceneWidth / 8);
}

TEST_P(BattleSceneAssets, MonstersWalkOnOpenGroundFromEverySpawnPointToEveryAttackPoint) {
    int raids = 0;
    for (const auto* table : {&data.data_raidConfigs, &data.data_raid_WConfigs}) {
        for (const RaidConfig& raid : *table) {
            // Only raids fought on this scene count, and bonus raids are exempt from the check.
            if (raid.mapName != GetParam() || raid.raidType == RaidType::Bonus) continue;
            ++raids;
            const Point near = raid.referencePoint[0];
            const Point far = raid.referencePoint[2];
            for (const Point spawn : raid.monsterBorthPoint) {
                for (const Point attack : raid.firstAttackPoint) {
                    // Offsets are shrunk by the depth ratio, except the attack point's x. With
                    // far.x at 1000, a spawn x of 120 and a ratio of 2, the way starts at 1060.
                    // The spawn point's y is not used: every way starts level with the far
                    // reference point.
                    ASSERT_TRUE(isOpenGround(map, pointAt(far.x + spawn.x / raid.depthRatio(), far.y),
                                             pointAt(near.x + attack.x, near.y + attack.y / raid.depthRatio())))
                        << "raid " << raid.id;
                }
            }
        }
    }
    EXPECT_GT(raids, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BattleSceneAssets, testing::Values("map1", "map2", "map3", "map4", "map5", "map6"),
                         [](const auto& scene) { return scene.param; });

TEST_F(SceneAssets, EveryStageMapPageHasItsPictureAndEveryBackdropFitsTheScreen) {
    // Pages may share a picture; the set has each decoded once.
    std::set<std::string> pictures;
    for (const MapConfig& page : data.data_mapConfigs) {
        pictures.insert(page.bgPng);
        pictures.insert(page.areaPng.begin(), page.areaPng.end());
    }
    for (const std::string& name : pictures) {
        EXPECT_EQ(sizeOf(Bitmap::decode(assets, kPageFolder + name)), std::pair(1400, 700)) << name;
    }
    for (const std::string name : {"title", "armoury", "barracks"}) {
        // The title picture has twice the width and height of the other two.
        const auto size = name == "title" ? std::pair(1704, 960) : std::pair(852, 480);
        EXPECT_EQ(sizeOf(Bitmap::decode(assets, "CUI/game/Backdrop/" + name + ".jpg")), size) << name;
    }
}

TEST_F(SceneAssets, AnOverlayShadesTheCheckpointsOfTheRegionsAheadAndNoOthers) {
    const MapConfig& page = data.data_mapConfigs.at(1);
    int reached = 0;
    for (const std::string& name : page.areaPng) {
        const Bitmap overlay = Bitmap::decode(assets, kPageFolder + name);
        // The nth overlay stands for n regions reached. On the second, markers in regions 1 and 2
        // must have an alpha of 40 or less, and those from region 3 on must have more.
        ++reached;
        int region = 0;
        for (const auto& checkpoints : page.raidType) {
            ++region;
            for (const int id : checkpoints) {
                const Point marker = data.data_raidConfigs.at(id).mainPonit;
                // Marker positions are used directly as pixels of the overlay, so the two have to
                // share one scale and origin.
                EXPECT_EQ(overlay.at(marker.x, marker.y).a > 40, region > reached) << name << ", checkpoint " << id;
            }
        }
    }
}

}  // namespace
}  // namespace mg
