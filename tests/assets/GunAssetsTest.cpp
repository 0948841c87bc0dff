#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "battle/shooting/HeldGun.h"
#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureFile.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/AssetFolder.h"
#include "engine/draw/TextureCache.h"
#include "harness/SourceTree.h"
#include "host/HeadlessDisplay.h"
#include "screens/common/WeaponLook.h"
#include "support/ArmatureProbe.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

using Animation = ArmatureData::Animation;
using Events = std::vector<std::pair<int, std::string>>;

constexpr double kViewScale = 1.3;
constexpr int kFramesPerLevel = 20;
/// The frame at which the hands have settled after a shot, and hold the gun at rest.
constexpr int kSettled = 14;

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

/// The hands in a fight, drawn as the fight draws them, beside the side view of the other windows.
class HeldGunLooks : public GunAssets {
protected:
    /// A moment of the hands: a shot, or a second after one, when the gun has settled.
    struct Moment {
        const char* animation;
        int frame;
    };

    /// The gun as the hands hold it at a level, at a moment.
    struct Held {
        Bitmap shot;
        std::set<std::string> parts;        ///< The upgrades' bones that show.
        std::map<std::string, Rect> areas;  ///< Where on the screen each of them lies, shown or not.
        Vec2 muzzle;                        ///< Where on the screen the flash of a shot is centred.
    };

    Held hold(const GunConfig& gun, int level, Moment moment) {
        const auto view = makeHeldGun(engine, gun, level);
        engine.scene().addChild(view);
        view->play(moment.animation);
        view->gotoAndPause(moment.frame);
        Held held{display.capture(engine, kTransparent), {}, {}, {}};
        const ArmatureData& armature = *engine.armatures().get(gun.model);
        held.muzzle = view->toWorld().apply(heldMuzzle(armature, gun, level) - view->contentSize().center());
        const auto poses = armature.poseAt(&armature.animations.at(moment.animation), moment.frame);
        for (int upgrade = 2; upgrade <= gun.topLevel(); ++upgrade) {
            const ArmatureData::BonePose& pose = poses.at(armature.boneIndex(upgradeBone(upgrade)));
            if (pose.picture < 0) continue;
            const Rect area = pose.transform.bounds(armature.pictures.at(pose.picture).area);
            held.areas[upgradeBone(upgrade)] = view->toWorld().bounds(area);
            if (view->showsBone(upgradeBone(upgrade))) held.parts.insert(upgradeBone(upgrade));
        }
        view->removeFromParent();
        return held;
    }

    /// The upgrades' parts that the side view shows at a level.
    std::set<std::string> partsOnTheDisplay(const GunConfig& gun, int level) {
        const Animation& animation = weapons.animations.at("Animation-" + gun.name);
        std::set<std::string> parts;
        const auto poses = weapons.poseAt(&animation, lookFrame(level));
        for (int upgrade = 2; upgrade <= gun.topLevel(); ++upgrade) {
            if (poses.at(weapons.boneIndex(upgradeBone(upgrade))).picture >= 0) parts.insert(upgradeBone(upgrade));
        }
        return parts;
    }

    /// The pixels that differ visibly between two pictures, inside and outside an area grown by the filtering's
    /// reach.
    static std::pair<int, int> changes(const Bitmap& before, const Bitmap& after, const Rect& area) {
        constexpr int kVisible = 12;
        constexpr double kFiltering = 2;
        const Rect grown{area.x - kFiltering, area.y - kFiltering, area.width + 2 * kFiltering,
                         area.height + 2 * kFiltering};
        std::pair<int, int> counts;
        for (int y = 0; y < before.height; ++y) {
            for (int x = 0; x < before.width; ++x) {
                const Color one = before.at(x, y);
                const Color other = after.at(x, y);
                const int change = std::max({std::abs(one.r - other.r), std::abs(one.g - other.g),
                                             std::abs(one.b - other.b), std::abs(one.a - other.a)});
                if (change <= kVisible) continue;
                ++(grown.contains({x + 0.5, y + 0.5}) ? counts.first : counts.second);
            }
        }
        return counts;
    }

    static constexpr int kSeenPatch = 28 * 28;

    ArmatureData weapons = read("CUI/WQanimation/weapons");
    CapturedLog log;
    HeadlessDisplay display{assets, log};
    Engine engine{assets, log, &display.renderer()};
};

/// A part that the player has bought is seen in the hands and changes nothing outside its place. On the screen it
/// changes a patch of 28 x 28 pixels at least, even where the part in the side view hangs below the screen's edge, as a
/// drum under the receiver does.
TEST_F(HeldGunLooks, EachUpgradeAddsToTheHandsThePartThatItAddsToTheSideViewAndNothingElse) {
    for (const GunConfig& gun : data.data_gunConfigs) {
        for (const Moment moment : {Moment{"Standby_action", 60}, Moment{"Attack_action", 0}}) {
            SCOPED_TRACE(gun.name + " " + moment.animation);
            Held before = hold(gun, 0, moment);
            EXPECT_THAT(before.parts, testing::IsEmpty());
            EXPECT_THAT(before.areas, testing::SizeIs(gun.topLevel() - 1));
            for (int level = 1; level <= gun.topLevel(); ++level) {
                SCOPED_TRACE(level);
                Held after = hold(gun, level, moment);
                EXPECT_EQ(after.parts, partsOnTheDisplay(gun, level));
                if (level == 1) {
                    EXPECT_EQ(changes(before.shot, after.shot, {}), std::pair(0, 0));
                } else {
                    const auto [inside, outside] = changes(before.shot, after.shot, after.areas.at(upgradeBone(level)));
                    EXPECT_EQ(outside, 0);
                    EXPECT_GE(inside, kSeenPatch);
                }
                before = std::move(after);
            }
        }
    }
}

/// The flash of a shot is drawn behind the gun, centred where the barrel ends at the level owned: on the front end of a
/// suppressor or a brake once the player has bought one, so that it blooms in the open rather than behind the part.
/// There the gun shows, and along the barrel it reaches past the flash's centre about as far as the bare gun reaches
/// past its own: by its rim, which a wide part widens by a few pixels.
TEST_F(HeldGunLooks, TheFlashLeavesTheFrontEndOfTheBarrelAsOwned) {
    constexpr int kWiderRim = 12;
    const Vec2 along = Vec2{-36, 18} / Vec2{-36, 18}.length();
    for (const GunConfig& gun : data.data_gunConfigs) {
        int bareReach = 0;
        for (int level = 1; level <= gun.topLevel(); ++level) {
            SCOPED_TRACE(gun.name + " " + std::to_string(level));
            const Held held = hold(gun, level, {"Standby_action", kSettled});
            const auto shows = [&](Vec2 point) {
                return held.shot.at(static_cast<int>(point.x), static_cast<int>(point.y)).a > 128;
            };
            int reach = 0;
            for (int step = 0; step <= 80; ++step) {
                if (shows(held.muzzle + along * step)) reach = step;
            }
            if (level == 1) bareReach = reach;
            EXPECT_TRUE(shows(held.muzzle - along * 3));
            EXPECT_LE(reach, bareReach + kWiderRim);
        }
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
