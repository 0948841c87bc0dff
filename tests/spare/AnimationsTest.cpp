/*
 * Steps ready-made animations and effects through a scene and checks the position, rotation, scale
 * and opacity they leave behind; the line breaking is checked without a scene.
 */
#include "engine/particles/ParticleEmitter.h"
#include "spare/animations/MoreEffects.h"
#include "spare/animations/QelPresets.h"
#include "support/SceneFixture.h"

namespace mg {
namespace {

using testing::ElementsAre;

class Presets : public SceneFixture {
protected:
    Node& node = scene.add<Node>(Size{50, 20});
};

TEST_F(Presets, AToggleAlternatesAndARepeatComesBack) {
    QelPresets toggle(node, {.name = "MoveTo", .point = {10, 0}}, {0, 20});
    for (const Vec2 expected : {Vec2{10, 0}, {0, 20}, {10, 0}}) {
        toggle.ActionEx();
        step(30);
        EXPECT_EQ(node.position(), expected);
    }
    toggle.RepeatForeverPlay({.name = "ScaleBy"});
    EXPECT_FALSE(node.hasActions());
    toggle.RepeatForeverPlayReverse({.name = "MoveBy", .point = {30, 0}});
    step(90);
    // The third toggle left the node at x 10, so the far end is 10 + 30 = 40 and the way back ends
    // at 10.
    EXPECT_NEAR(node.position().x, 40, 1e-6);
    step(30);
    EXPECT_NEAR(node.position().x, 10, 1e-6);
}

TEST_F(Presets, AWobbleQuickensStartsOverAndEndsWithItsOwner) {
    {
        QelPresets presets(node);
        presets.Shake();
        step(30);
        EXPECT_NEAR(node.rotation(), -15, 1e-6);
        step(45);
        EXPECT_NEAR(node.rotation(), 15, 1e-6);
        step(600);
        EXPECT_TRUE(node.hasActions());
    }
    // The endless shake must stop with its presets, because the node outlives them.
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Presets, APopStaysAndThenVanishes) {
    // This temporary is gone after the statement, yet the pop plays to its end.
    QelPresets(node).Actions01();
    step(120);
    EXPECT_EQ(node.scaleX(), 1.5);
    step(80);
    EXPECT_EQ(node.scaleX(), 0);
    EXPECT_EQ(node.opacity(), 0);
}

TEST_F(Presets, AShineSweepsAndASwirlBurnsOut) {
    const auto shine = std::make_shared<Node>(engine);
    const auto swirl = Effects::GetParticleSwirl(engine, "", kWhite, {});
    scene.addChild(Effects::ClippingRepeat(node.clone(), shine));
    scene.addChild(swirl);
    EXPECT_EQ(shine->position().x, -50);
    step(20);
    EXPECT_GT(swirl->particleCount(), 100);
    step(100);
    EXPECT_EQ(shine->position().x, 50);
    EXPECT_TRUE(swirl->isFinished());
}

TEST(BreakLines, BreaksAtTheWidthAndAtAnAmpersand) {
    // Four narrow characters or two wide ones fill 40 at size 20, and the ampersand ends a line
    // without being printed.
    EXPECT_THAT(Effects::breakLines("abcde&一二x", 40, 20), ElementsAre("abcd", "e", "一二", "x"));
    EXPECT_THAT(Effects::breakLines("éü", 5, 20), ElementsAre("é", "ü"));
}

}  // namespace
}  // namespace mg
