#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "data/TotalData.h"
#include "engine/armature/ArmatureFile.h"
#include "engine/base/AssetFolder.h"
#include "engine/draw/TextureCache.h"
#include "harness/SourceTree.h"
#include "support/ArmatureProbe.h"

namespace mg {
namespace {

using Animation = ArmatureData::Animation;
using Events = std::vector<std::pair<int, std::string>>;

constexpr double kViewScale = 1.3;
constexpr int kFramesPerLevel = 20;

Events eventsOf(const Animation& animation) {
    Events events;
    for (const ArmatureData::Event& event : animation.events) events.emplace_back(event.frame, event.name);
    return events;
}

/// Where the pictures that show at a frame lie in the armature's space.
std::vector<Rect> shownAt(const ArmatureData& armature, const Animation& animation, int frame) {
    std::vector<Rect> shown;
    for (const ArmatureData::BonePose& pose : armature.poseAt(&animation, frame)) {
        if (pose.picture < 0 || pose.opacity == 0) continue;
        shown.push_back(pose.transform.bounds(armature.pictures.at(pose.picture).area));
    }
    return shown;
}

/// From a first-person armature's space to the screen, as a fight places it.
Transform placement(Size size) {
    return Transform::placing({kScreen.width - kViewScale * size.width / 2 + 115, kViewScale * size.height / 2 - 240},
                              0, {kViewScale, kViewScale});
}

class GunAssets : public testing::Test {
protected:
    ArmatureData read(const std::string& path) { return readArmature(assets, textures, path + ".armature.json"); }

    AssetFolder assets{sourceAssets()};
    TextureCache textures{assets};
    TotalData data;
};

TEST_F(GunAssets, AShotEndsWithinTwoFramesSoThatFastGunsLoseNone) {
    for (const GunConfig& gun : data.data_gunConfigs) {
        SCOPED_TRACE(gun.name);
        const ArmatureData armature = read("CUI/Armature/" + gun.model);
        EXPECT_EQ(armature.name, gun.model);
        EXPECT_THAT(eventsOf(armature.animations.at("Standby_action")), testing::IsEmpty());
        EXPECT_THAT(eventsOf(armature.animations.at("Attack_action")),
                    testing::ElementsAre(testing::Pair(testing::Le(2), "Attack_action_callback")));
    }
}

TEST_F(GunAssets, BarrelsEndAtTheirMuzzlePoints) {
    const Vec2 pastTheMuzzle{-36, 18};
    for (const GunConfig& gun : data.data_gunConfigs) {
        SCOPED_TRACE(gun.name);
        const ArmatureData armature = read("CUI/Armature/" + gun.model);
        const Vec2 muzzle = gun.muzzlePoint - armature.size.center();
        EXPECT_TRUE(covers(assets, armature, muzzle));
        EXPECT_FALSE(covers(assets, armature, muzzle + pastTheMuzzle));
    }
}

TEST_F(GunAssets, ArmsStayBelowTheScreensEdgeAndGunsClearOfTheCrosshair) {
    for (const GunConfig& gun : data.data_gunConfigs) {
        const ArmatureData armature = read("CUI/Armature/" + gun.model);
        for (const auto& [name, animation] : armature.animations) {
            for (int frame = 0; frame <= std::min(animation.frames, 600); ++frame) {
                const Rect area = placement(armature.size).bounds(shownAt(armature, animation, frame).at(0));
                ASSERT_LT(area.y, -20) << gun.name << ' ' << name << ' ' << frame;
                ASSERT_FALSE(area.contains(kScreen.center())) << gun.name << ' ' << name << ' ' << frame;
            }
        }
    }
}

TEST_F(GunAssets, TheDisplayAddsAPartAndRaisesAnEventAtEachUpgrade) {
    const ArmatureData weapons = read("CUI/WQanimation/weapons");
    EXPECT_EQ(weapons.name, "weapons");
    for (const GunConfig& gun : data.data_gunConfigs) {
        SCOPED_TRACE(gun.name);
        const Animation& animation = weapons.animations.at("Animation-" + gun.name);
        EXPECT_EQ(animation.frames, 80);
        EXPECT_FALSE(animation.loop);

        Events expected;
        for (int level = 1; level <= gun.topLevel(); ++level) {
            const int frame = kFramesPerLevel * (level - 1);
            if (level > 1) expected.emplace_back(frame, "level" + std::to_string(level));
            const std::vector<Rect> parts = shownAt(weapons, animation, frame);
            EXPECT_THAT(parts, testing::SizeIs(level));
            for (const Rect& part : parts) {
                EXPECT_LE(std::max(-part.x, part.right()), weapons.size.width / 2);
                EXPECT_LE(std::max(-part.y, part.top()), weapons.size.height / 2);
            }
        }
        EXPECT_EQ(eventsOf(animation), expected);
        EXPECT_EQ(shownAt(weapons, animation, 80), shownAt(weapons, animation, kFramesPerLevel * gun.levelMax));
    }
}

TEST_F(GunAssets, TheReloadEndsAtFrameThirty) {
    const ArmatureData effect = read("CUI/WQanimation/pelterno_effect");
    EXPECT_EQ(effect.name, "pelterno_effect");
    EXPECT_THAT(eventsOf(effect.animations.at("reload")), testing::ElementsAre(testing::Key(30)));
}

TEST_F(GunAssets, EveryIconThatATableNamesExists) {
    std::set<std::string> icons;
    const auto add = [&](const List<std::string>& names) { icons.insert(names.begin(), names.end()); };
    for (const ItemConfig& item : data.data_itemConfigs) icons.insert({item.iconPng, item.fightPng});
    for (const auto* shop : {&data.data_shopEquipConfigs, &data.data_shopRaidConfigs, &data.data_shopGoldConfigs,
                             &data.data_shopMoneyConfigs}) {
        for (const ShopConfig& row : *shop) add(row.iconPng);
    }
    for (const FirstConfig& offer : data.data_firstConfigs) add(offer.iconPng);
    for (const LostConfig& offer : data.data_lostConfigs) add(offer.giveItemPng);
    for (const LuckConfig& wheel : data.data_luckConfigs) add(wheel.iconpng);
    for (const EverydayConfig& day : data.data_everydayConfigs) icons.insert(day.itemPng);
    icons.erase("");
    icons.erase("bullet.png");  // This one is a language picture.

    EXPECT_GE(icons.size(), 20U);
    for (const std::string& icon : icons) EXPECT_NO_THROW(textures.get("CUI/game/ImageView/Stop/" + icon)) << icon;
}

}  // namespace
}  // namespace mg
