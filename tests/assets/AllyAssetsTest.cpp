/*
 * Checks the allies' armature files against what the game's tables say of them. Each test reads
 * the armature of each ally in the table and looks at its events, its solid pixels or its poses
 * frame by frame. A trace or a message names the ally, since one loop covers them all.
 */
#include <gmock/gmock.h>

#include "data/TotalData.h"
#include "engine/armature/ArmatureFile.h"
#include "engine/base/AssetFolder.h"
#include "engine/draw/TextureCache.h"
#include "harness/SourceTree.h"
#include "host/Bitmap.h"
#include "support/ArmatureProbe.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::Field;

class AllyAssets : public testing::Test {
protected:
    ArmatureData read(const PartnerConfig& ally) {
        return readArmature(assets, textures, "CUI/Armature/pelterno_" + ally.model + ".armature.json");
    }

    AssetFolder assets{sourceAssets()};
    // Declared after the folder because it is built from it, and members are built in the order of
    // their declaration.
    TextureCache textures{assets};
    TotalData data;
};

TEST_F(AllyAssets, ShotsAndReloadsHandBackToStandingAndTheFallenStayDown) {
    for (const PartnerConfig& ally : data.data_partnerConfigs) {
        SCOPED_TRACE(ally.model);
        const ArmatureData armature = read(ally);
        EXPECT_EQ(armature.name, "pelterno_" + ally.model);
        for (const char* name : {"Attack_action", "Reload_action"}) {
            // Exactly one event, so a shot or a reload reports its end once.
            EXPECT_THAT(armature.animations.at(name).events, ElementsAre(Field(&ArmatureData::Event::name, "att_end")));
        }
        EXPECT_TRUE(armature.animations.at("Standby_action").loop);
        // Must not loop, or the fallen would get up and fall again.
        EXPECT_FALSE(armature.animations.at("Death_action").loop);
        EXPECT_THAT(armature.animations.at("Death_action").events, testing::IsEmpty());
    }
}

TEST_F(AllyAssets, BarrelsEndAtTheirMuzzlePoints) {
    // The direction in which the barrels point in the shot, two to the right for one up.
    const Vec2 alongTheBarrel{2, 1};
    for (const PartnerConfig& ally : data.data_partnerConfigs) {
        SCOPED_TRACE(ally.model);
        const ArmatureData armature = read(ally);
        // The table measures the muzzle from the picture's corner, the armature from its centre.
        const Vec2 muzzle = ally.muzzlePoint - armature.size.center();
        const ArmatureData::Animation* shot = &armature.animations.at("Attack_action");
        EXPECT_TRUE(covers(assets, armature, muzzle - alongTheBarrel, shot));
        // The picture must be solid one step behind the muzzle, at (-2, -1) from it, and empty
        // four steps ahead, at (8, 4). The point may thus be off by a little, but not by a visible
        // gap.
        EXPECT_FALSE(covers(assets, armature, muzzle + alongTheBarrel * 4, shot));
    }
}

/// Every pose in which the gun is aimed, whichever way, has it in the hands: the picture is solid at the hand on the
/// grip and along the barrel behind the muzzle.
TEST_F(AllyAssets, EveryAimHoldsTheGunInTheHands) {
    for (const PartnerConfig& ally : data.data_partnerConfigs) {
        SCOPED_TRACE(ally.model);
        const ArmatureData armature = read(ally);
        // Decoded once for each ally and used for all the cutouts, which lie in the same picture
        // file.
        const Bitmap file = Bitmap::decode(assets, armature.pictures.front().texture->path());
        int aims = 0;
        for (const ArmatureData::Cutout& picture : armature.pictures) {
            // Pictures without this point do not aim the gun and are passed over.
            if (!picture.points.contains("toward")) continue;
            ++aims;
            const Vec2 muzzle = picture.points.at("muzzle");
            const Vec2 barrel = picture.points.at("toward") - muzzle;
            EXPECT_TRUE(covers(file, picture, picture.points.at("grip"))) << picture.name;
            // Dividing by the length gives a step of one pixel, so this looks just behind the
            // muzzle however far away the second point lies.
            EXPECT_TRUE(covers(file, picture, muzzle - barrel * (1 / barrel.length()))) << picture.name;
        }
        // Keeps the test from passing on a file in which few pictures or none have the points.
        EXPECT_GE(aims, 8);
    }
}

TEST_F(AllyAssets, NoFrameLiftsTheCutLegsIntoThePicture) {
    for (const PartnerConfig& ally : data.data_partnerConfigs) {
        const ArmatureData armature = read(ally);
        for (const auto& [name, animation] : armature.animations) {
            // The last frame counts too, hence the comparison with an equals sign.
            for (int frame = 0; frame <= animation.frames; ++frame) {
                const ArmatureData::BonePose pose = armature.poseAt(&animation, frame).at(armature.boneIndex("figure"));
                const Rect area = pose.transform.bounds(armature.pictures.at(pose.picture).area);
                // The lower edge of the figure must stay more than 5 below the armature's origin
                // in each frame. The check ends the test at the first frame that breaks this, so
                // one bad animation does not fill the log.
                ASSERT_LT(area.y, -5) << ally.model << ' ' << name << ' ' << frame;
            }
        }
    }
}

TEST_F(AllyAssets, EveryoneHasAPortraitAndAFace) {
    const auto sizeOf = [&](const std::string& name) {
        return textures.get("CUI/game/ImageView/head/" + name + ".png")->size();
    };
    for (const PartnerConfig& ally : data.data_partnerConfigs) EXPECT_EQ(sizeOf(ally.showImagepng1), (Size{300, 360}));
    // The faces are listed here by name, while the portraits come from the table.
    for (const char* face : {"woman", "man", "man_1", "woman_1", "man_2"}) EXPECT_EQ(sizeOf(face), (Size{46, 46}));
}

}  // namespace
}  // namespace mg
