/*
 * Draws the monsters' armatures on a headless display and compares the pixels with their hit
 * shapes. The fixture's load() supplies an armature, drawn() turns one paused frame of it into a
 * bitmap, and overlap() and spread() reduce that bitmap to a number that a test holds against a
 * limit. Other tests read only the animations and their events, or draw a whole crowd to count
 * draw calls. Model coordinates start at the node's position, so adding kFeetX and kFeetY to them
 * finds the pixel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "data/TotalData.h"
#include "data/monsters/HitShapes.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/AssetFolder.h"
#include "engine/scene/PolygonNode.h"
#include "harness/SourceTree.h"
#include "host/HeadlessDisplay.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Animation = ArmatureData::Animation;

// WalkerAssets runs once for each of these names; the spares join them only in the test of
// animations and cues.
const std::string kWalkers[] = {"monster1", "monster2", "monster3", "monster4", "dog1", "boss1"};
const std::string kSpares[] = {"boss2", "monster12", "monster13"};
const std::string kFlyers[] = {"monster10", "monster11", "monster14"};

constexpr int kFeetX = 200;
constexpr int kFeetY = 100;
// With the feet offset added, a scan covers columns 30 to 369 and rows 40 to 399, so no index goes
// negative.
constexpr Rect kStage{-170, -60, 340, 360};  ///< Holds every pose, in model coordinates.
constexpr int kHalfOpaque = 128;             ///< Contact shadows stay below this.

bool isPose(const ArmatureData::Event& event) {
    // The name must not be empty, since front() needs a character; the cast keeps isdigit()
    // defined for a char with a negative value.
    return std::isdigit(static_cast<unsigned char>(event.name.front())) != 0;
}

/// The names of the events that are not pose numbers.
std::vector<std::string> cuesOf(const Animation& animation) {
    std::vector<std::string> cues;
    for (const auto& event : animation.events) {
        if (!isPose(event)) cues.push_back(event.name);
    }
    return cues;
}

class MonsterAssets : public testing::Test {
protected:
    // Callers pass the name without its prefix, which is the same in the file name and in the
    // armature's name.
    const ArmatureData& load(const std::string& model) {
        engine.armatures().load("CUI/Armature/pelterno_" + model + ".armature.json");
        return *engine.armatures().get("pelterno_" + model);
    }

    Bitmap drawn(const ArmatureData& armature, const std::string& animation, int frame, Color tint = kWhite) {
        auto& node = engine.scene().add<ArmatureNode>(armature.name);
        node.setPosition({kFeetX, kFeetY});
        node.setColor(tint);
        // The animation is chosen before the frame because the frame number counts within it.
        node.play(animation);
        node.gotoAndPause(frame);
        Bitmap shot = display.capture(engine, kTransparent);
        // Taken out after the capture, so that the next shot holds one figure alone.
        node.removeFromParent();
        return shot;
    }

    /// The intersection over union of a drawn figure and a region of model coordinates.
    static double overlap(const Bitmap& shot, const std::function<bool(double, double)>& region) {
        double both = 0;
        double either = 0;
        for (int y = static_cast<int>(kStage.y); y < kStage.top(); ++y) {
            for (int x = static_cast<int>(kStage.x); x < kStage.right(); ++x) {
                const bool figure = shot.at(kFeetX + x, kFeetY + y).a >= kHalfOpaque;
                // The region is tested at the centre of the pixel, hence the halves.
                const bool inside = region(x + 0.5, y + 0.5);
                both += figure && inside;
                either += figure || inside;
            }
        }
        // A figure of 100 pixels and a region of 100 that share 80 give 80 / 120, about 0.67. If
        // both are empty this is 0 / 0, a NaN, which fails an EXPECT_GE.
        return both / either;
    }

    /// How far the brightness of a figure's opaque pixels spreads, from its darker tenth to its lighter tenth, as a
    /// share of the brightness of the tint that it is drawn in: a flat silhouette has little, a shaded figure much.
    static double spread(const Bitmap& shot, Color tint) {
        const auto brightness = [](Color colour) { return 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b; };
        std::vector<double> values;
        for (int y = static_cast<int>(kStage.y); y < kStage.top(); ++y) {
            for (int x = static_cast<int>(kStage.x); x < kStage.right(); ++x) {
                const Color pixel = shot.at(kFeetX + x, kFeetY + y);
                // Soft edges and the contact shadow are partly transparent and would distort the
                // brightness, so only full alpha is kept.
                if (pixel.a == 255) values.push_back(brightness(pixel));
            }
        }
        std::ranges::sort(values);
        // Of 1000 sorted values, those at indices 900 and 100 are compared: 170 and 60 under a
        // tint of brightness 200 give 110 / 200 = 0.55. Leaving out the outer tenths keeps a few
        // stray pixels from deciding the result. With no opaque pixel, at() throws and the test
        // fails.
        return (values.at(values.size() * 9 / 10) - values.at(values.size() / 10)) / brightness(tint);
    }

    static double overlap(const Bitmap& shot, BodyPolygon outline) {
        std::vector<Vec2> corners;
        for (const ShapePoint point : outline) corners.push_back({1.0 * point.x, 1.0 * point.y});
        return overlap(shot, [&](double x, double y) { return polygonContains(corners, {x, y}); });
    }

    /// Whether the head's own picture is opaque at a point of model coordinates.
    static bool headCovers(const ArmatureData& armature, const ArmatureData::BonePose& head, const Bitmap& atlas,
                           ShapePoint point) {
        const ArmatureData::Cutout& picture = armature.pictures.at(head.picture);
        // The inverse takes the point from model coordinates into those of the head's picture,
        // where the area is an upright rectangle.
        const Vec2 local = head.transform.inverse().apply({1.0 * point.x, 1.0 * point.y});
        if (!picture.area.contains(local)) return false;
        // Atlas pixels per unit of the area, taken from the widths and used for both axes. A
        // 200-pixel source on a 100-unit area gives 2, so a point 10 units from the left edge is
        // read 20 pixels into the source.
        const double density = picture.source.width / picture.area.width;
        const auto column = static_cast<int>(picture.source.x + (local.x - picture.area.x) * density);
        const auto row = static_cast<int>(picture.source.y + (picture.area.top() - local.y) * density);
        // The row was counted down from the top of the sheet, while the bitmap is indexed up from
        // the bottom.
        return atlas.at(column, atlas.height - 1 - row).a >= kHalfOpaque;
    }

    // The order of these members matters: the display is built from the folder and the log, and
    // the engine from the display's renderer, so each must follow what it uses.
    AssetFolder assets{sourceAssets()};
    CapturedLog log;
    HeadlessDisplay display{assets, log};
    Engine engine{assets, log, &display.renderer()};
};

class WalkerAssets : public MonsterAssets, public testing::WithParamInterface<std::string> {};

TEST_P(WalkerAssets, WhatIsDrawnIsWhatIsHitWheneverAPoseIsAnnounced) {
    const ArmatureData& armature = load(GetParam());
    const HitShapes& shapes = hitShapesOf(armature.name);
    const Bitmap atlas = Bitmap::decode(assets, "CUI/Armature/monsters.png");
    std::map<int, double> worst;
    for (const auto& [name, animation] : armature.animations) {
        for (const auto& event : animation.events) {
            if (!isPose(event)) continue;
            SCOPED_TRACE(name + " pose " + event.name);
            const int pose = std::stoi(event.name);
            const double share = overlap(drawn(armature, name, event.frame), bodyOfPose(shapes.hurt, pose));
            EXPECT_GE(share, pose == 1 ? 0.6 : 0.7);  // The first outline is set by hand, not traced.
            // The right side of an assignment is evaluated first, so a new pose enters as 1, the
            // largest possible share, and not as the 0 that operator[] would insert. Shares of 0.9
            // and then 0.75 leave 0.75.
            worst[pose] = std::min(worst.try_emplace(pose, 1).first->second, share);

            const auto head = armature.poseAt(&animation, event.frame)[armature.boneIndex("head")];
            // Reads the head's own picture in the atlas, not the drawn figure, so another part of
            // the body lying over the point cannot make this pass.
            EXPECT_TRUE(headCovers(armature, head, atlas, headOfPose(shapes.head, pose).centre));
        }
    }
    // The keys are distinct integers, so N of them running from 1 to N leave no gap: every outline
    // was met by at least one announced pose, and no pose lacks an outline.
    ASSERT_EQ(worst.size(), shapes.hurt.size());
    EXPECT_EQ(worst.begin()->first, 1);
    EXPECT_EQ(worst.rbegin()->first, std::ssize(shapes.hurt));
    RecordProperty("overlapByPose", testing::PrintToString(worst));
}

TEST_P(WalkerAssets, AShooterIsHeldOnPoseOne) {
    const ArmatureData& armature = load(GetParam());
    EXPECT_GE(overlap(drawn(armature, "Walk_action", 1), hitShapesOf(armature.name).hurt.front()), 0.6);
    const auto& attack = armature.animations.at("Attack_action").events;
    // The last event but one has to return the figure to pose one. With fewer than two events the
    // unsigned index wraps round and at() throws.
    EXPECT_EQ(attack.at(attack.size() - 2).name, "1");
}

/// Dark enough to see on wet asphalt, though never half opaque, and wider than a stance.
TEST_P(WalkerAssets, StandsOnAContactShadow) {
    const Bitmap shot = drawn(load(GetParam()), "Walk_action", 1);
    int shaded = 0;
    for (int y = static_cast<int>(kStage.y); y < kStage.top(); ++y) {
        for (int x = static_cast<int>(kStage.x); x < kStage.right(); ++x) {
            const int alpha = shot.at(kFeetX + x, kFeetY + y).a;
            // The upper bound is the alpha from which overlap() counts a pixel as figure, so a
            // shadow in this band does not affect the comparison with the hit shapes.
            shaded += alpha >= 115 && alpha < kHalfOpaque;
        }
    }
    EXPECT_GE(shaded, 1300);
}

// The model name becomes the suffix of the test name, where only letters, digits and underscores
// are allowed.
INSTANTIATE_TEST_SUITE_P(Models, WalkerAssets, testing::ValuesIn(kWalkers),
                         [](const auto& test) { return test.param; });

TEST_F(MonsterAssets, WalkersHaveTheAnimationsAndCuesThatAFightWaitsFor) {
    std::vector<std::string> models(std::begin(kWalkers), std::end(kWalkers));
    models.insert(models.end(), std::begin(kSpares), std::end(kSpares));
    for (const std::string& model : models) {
        SCOPED_TRACE(model);
        const auto& animations = load(model).animations;
        for (const auto& [name, animation] : animations) EXPECT_EQ(animation.loop, name == "Walk_action") << name;
        EXPECT_THAT(cuesOf(animations.at("Walk_action")), IsEmpty());
        EXPECT_THAT(animations.at("Death_action").events, IsEmpty());

        const Animation& attack = animations.at("Attack_action");
        // An ASSERT, because the search for the first cue below is dereferenced and must find one;
        // a failure also ends the loop over the models.
        ASSERT_THAT(cuesOf(attack), ElementsAre("Attack_action_callback", "Attack_end"));
        EXPECT_GE(std::ranges::find_if_not(attack.events, isPose)->frame, 10);
        EXPECT_LT(attack.events.back().frame, 60);
    }
    for (const char* hopper : {"monster1", "monster4"}) {
        EXPECT_THAT(cuesOf(load(hopper).animations.at("Jump_action")), ElementsAre("Jump_action_callback", "Jump_end"));
    }
}

/// Tints multiply, so a kind drawn in one is only as readable as the light and dark that each channel of its
/// pictures holds.
TEST_F(MonsterAssets, TintedKindsKeepTheShadingOfTheirFacesAndClothes) {
    const TotalData data;
    // A set, so that configurations sharing a model and a tint are drawn and judged once.
    std::set<std::pair<std::string, std::tuple<int, int, int>>> kinds;
    for (const MonsterConfig& monster : data.monsterConfigs) {
        const MonsterColor& tint = monster.monsterColor;
        const bool flies = std::ranges::any_of(
            kFlyers, [&](const std::string& flyer) { return monster.model == "pelterno_" + flyer; });
        // Untinted monsters and flyers are left out. The prefix is nine characters long, so
        // "pelterno_dog1" is stored as "dog1", the form that load() takes.
        if (tint != MonsterColor{} && !flies)
            kinds.insert({monster.model.substr(9), {tint.red, tint.green, tint.blue}});
    }
    ASSERT_GE(kinds.size(), 5U);
    for (const auto& [model, rgb] : kinds) {
        const auto [red, green, blue] = rgb;
        const Color tint{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                         static_cast<std::uint8_t>(blue)};
        // The tint is passed twice: to colour the figure, and to scale the limit so that dark and
        // light tints are judged alike.
        EXPECT_GE(spread(drawn(load(model), "Walk_action", 1, tint), tint), 0.53)
            << model << " in " << red << ' ' << green << ' ' << blue;
    }
}

TEST_F(MonsterAssets, FlyersStayInTheCircleThatTheyAreHitIn) {
    for (const std::string& model : kFlyers) {
        SCOPED_TRACE(model);
        const ArmatureData& armature = load(model);
        const Animation& flight = armature.animations.at("Walk_action");
        EXPECT_TRUE(flight.loop);
        EXPECT_FALSE(armature.animations.at("Death_action").loop);
        const auto inCircle = [&](double x, double y) { return (Vec2{x, y} - armature.size.center()).length() <= 40; };
        for (int frame = 0; frame < flight.frames; frame += 11) {
            // The circle covers about 5027 pixels, so a figure wholly inside it has to fill some
            // 2262 of them; anything drawn outside raises the need. Every eleventh frame is
            // sampled.
            EXPECT_GE(overlap(drawn(armature, flight.name, frame), inCircle), 0.45) << "frame " << frame;
        }
    }
}

TEST_F(MonsterAssets, ACrowdOfEveryModelIsOneDrawCall) {
    for (const HitShapes& shapes : allHitShapes()) {
        const std::string name(shapes.model);
        engine.armatures().load("CUI/Armature/" + name + ".armature.json");
        // These nodes stay in the scene, unlike those of drawn(), so one frame holds them all.
        engine.scene().add<ArmatureNode>(name).setPosition({kFeetX, kFeetY});
    }
    display.draw(engine);  // The sheet is larger than a frame's share, so this frame only decodes it.
    display.draw(engine);
    EXPECT_EQ(engine.scene().children().size(), 12U);
    EXPECT_EQ(display.drawCalls(), 1);
}

}  // namespace
}  // namespace mg
