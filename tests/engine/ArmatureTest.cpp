/*
 * Plays small armatures, written as JSON into a temporary folder, and checks their events, bone
 * positions, pictures, visibility and loading. A file has to be loaded into the engine's library
 * before an ArmatureNode can be made from its name. The fixture collects event names in heard, run
 * steps the engine and hands them over, and react lets a test interfere from inside an event. At
 * speed 1 an animation moves one frame a step.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"
#include "engine/scene/Sprite.h"
#include "harness/SourceTree.h"
#include "harness/TempFolder.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The events of "walk" are listed out of order on purpose: they must arrive by frame, and the two
// on frame 2 as listed. "walk" loops, while "turn" ends on frame 30. The arm hangs on the body, so
// it moves with the body's track.
constexpr const char* kPuppet = R"({
  "name": "puppet", "size": [40, 90],
  "bones": [{"name": "body", "y": 10}, {"name": "arm", "parent": "body", "x": 20}],
  "animations": {
    "walk": {"frames": 4, "loop": true, "events": [[4, "end"], [0, "start"], [2, "left"], [2, "right"]]},
    "turn": {"frames": 30, "events": [[30, "done"]], "tracks": {"body": [
      {"frame": 10, "rotation": 0, "x": 0, "ease": "in"}, {"frame": 20, "rotation": 90}, {"frame": 30, "x": 8}]}}
  }})";

class ArmatureTest : public testing::Test {
protected:
    ArmatureNode& addPuppet() {
        folder.write("puppet.json", kPuppet);
        engine.armatures().load("puppet.json");
        auto& puppet = engine.scene().add<ArmatureNode>("puppet");
        puppet.onFrameEvent([this](const FrameEvent& event) {
            // The name is noted before react runs, so an event counts as heard even if react
            // throws or removes the puppet.
            heard += event.name + " ";
            if (react) react(event);
        });
        return puppet;
    }

    /// Steps, and answers the events heard meanwhile.
    std::string run(int steps) {
        for (; steps > 0; --steps) engine.step();
        // Taking the text empties heard, so each call returns only the events of its own steps.
        return std::exchange(heard, {});
    }

    // The members are built in this order: assets needs the folder, and the engine needs both
    // assets and log.
    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
    Engine engine{assets, log};
    std::string heard;
    ArmatureNode::FrameHandler react;
};

TEST_F(ArmatureTest, EventsArriveOnceAndInOrderAtAnySpeed) {
    ArmatureNode& puppet = addPuppet();
    for (const int steps : {1, 2, 3, 9, 27, 90}) {
        // Whatever the number of steps, 9 frames pass: two loops of 4 and one more, which leaves
        // frame 1. With a single step all nine events fall into it and none may be lost or
        // repeated.
        puppet.setSpeed(9.0 / steps);
        puppet.play("walk");
        EXPECT_EQ(run(steps), "start left right end start left right end start ") << steps;
        EXPECT_EQ(puppet.currentFrame(), 1) << steps;
    }
}

TEST_F(ArmatureTest, ASlowedAnimationEndsOnTimeAndHolds) {
    ArmatureNode& puppet = addPuppet();
    // 30 frames at a speed of 0.5 / 1.7 take 102 steps, so "done" must come on the 102nd, neither
    // early nor late through rounding.
    puppet.setSpeed(0.5 / 1.7);
    puppet.play("turn");
    react = [](const FrameEvent& event) { EXPECT_EQ(event.currentFrame, 30); };
    EXPECT_EQ(run(101), "");
    EXPECT_EQ(run(1), "done ");
    EXPECT_EQ(run(200), "");
    EXPECT_FALSE(puppet.isPlaying());
}

TEST_F(ArmatureTest, AHandlerMayPausePlayThrowOrRemove) {
    ArmatureNode& puppet = addPuppet();
    puppet.setSpeed(4);
    puppet.play("walk", 1);
    react = [&](const FrameEvent&) { puppet.pause(); };
    // A step of 4 frames from frame 1 would also pass "right" and "end", but the pause holds them
    // back at once.
    EXPECT_EQ(run(3), "left ");

    puppet.resume();
    react = [&](const FrameEvent&) { puppet.play("turn", 5); };
    // After the pause "right" is still due, although it shares frame 2 with "left". Playing "turn"
    // then drops the rest of the step, so the new animation stays on frame 5.
    EXPECT_EQ(run(1), "right ");
    EXPECT_EQ(puppet.currentFrame(), 5);

    puppet.play("walk");
    react = [&](const FrameEvent& event) {
        if (event.name == "start") throw Error("clumsy");
        puppet.removeFromParent();
    };
    // The error thrown at "start" is logged and "left" still arrives. There the puppet is removed,
    // so nothing more is heard.
    EXPECT_EQ(run(3), "start left ");
    EXPECT_EQ(log.reportCount(), 1);
}

TEST_F(ArmatureTest, HoldsAFrameAndSleepsOutsideTheScene) {
    ArmatureNode& puppet = addPuppet();
    puppet.play("turn");
    puppet.gotoAndPause(99);
    EXPECT_EQ(run(2), "");
    // Frame 99 is limited to the last one, 30. Going there does not fire "done", which lies on
    // that frame.
    EXPECT_EQ(puppet.currentFrame(), 30);

    puppet.play("walk");
    // The scene's hold on the puppet ends with the removal; this pointer keeps it alive.
    const NodePtr kept = puppet.shared_from_this();
    puppet.removeFromParent();
    EXPECT_EQ(run(9), "");
    engine.scene().addChild(kept);
    // The animation waited outside the scene, still before its first event, and goes on from
    // there.
    EXPECT_EQ(run(2), "start left right ");
}

TEST_F(ArmatureTest, BonesFollowTheirParentsBetweenEasedKeys) {
    ArmatureNode& puppet = addPuppet();
    const double quarterWay = toRadians(22.5);
    const std::pair<int, Vec2> cases[] = {
        {0, {20, 10}}, {15, {0.5 + 20 * std::cos(quarterWay), 10 - 20 * std::sin(quarterWay)}}, {30, {8, -10}}};
    for (const auto& [frame, expected] : cases) {
        puppet.play("turn", frame);
        EXPECT_LT((puppet.boneTransform("arm").apply({}) - expected).length(), 1e-4) << frame;
    }
}

TEST_F(ArmatureTest, EachBoneFollowsItsOwnKeysInEachChannel) {
    folder.write("trio.json", R"({"name": "trio", "size": [40, 40],
      "bones": [{"name": "still", "x": 1}, {"name": "rising", "x": 10}, {"name": "sliding", "y": 5}],
      "animations": {"sway": {"frames": 10, "tracks": {
        "rising": [{"frame": 0, "y": 0}, {"frame": 10, "y": 10}],
        "sliding": [{"frame": 0, "x": 0, "rotation": 0}, {"frame": 10, "x": -20, "rotation": 90}]}}}})");
    engine.armatures().load("trio.json");
    auto& trio = engine.scene().add<ArmatureNode>("trio");
    trio.play("sway", 5);
    // A channel without keys keeps the bone's own value: "still" has no track at all, "rising"
    // keeps its x of 10 and "sliding" its y of 5.
    const std::pair<const char*, Vec2> cases[] = {{"still", {1, 0}}, {"rising", {10, 5}}, {"sliding", {-10, 5}}};
    for (const auto& [bone, expected] : cases) {
        EXPECT_LT((trio.boneTransform(bone).apply({}) - expected).length(), 1e-4) << bone;
    }
    // Its turn, halfway, carries a point beside it up or down by the sine of 45 degrees.
    EXPECT_NEAR(std::abs(trio.boneTransform("sliding").apply({10, 0}).y - 5), 10 * std::sin(toRadians(45)), 1e-4);
}

TEST_F(ArmatureTest, AHiddenBoneHidesTheBonesOnItUntilShownAgain) {
    ArmatureNode& puppet = addPuppet();
    EXPECT_TRUE(puppet.hasBone("arm"));
    EXPECT_FALSE(puppet.hasBone("tail"));
    const auto shows = [&] { return std::pair{puppet.showsBone("body"), puppet.showsBone("arm")}; };
    EXPECT_EQ(shows(), std::pair(true, true));
    puppet.showBone("arm", false);
    EXPECT_EQ(shows(), std::pair(true, false));
    puppet.showBone("body", false);
    puppet.showBone("arm", true);
    // The arm's own setting is on again, but it hangs on the hidden body. It comes back only with
    // the body.
    EXPECT_EQ(shows(), std::pair(false, false));
    puppet.showBone("body", true);
    EXPECT_EQ(shows(), std::pair(true, true));
    EXPECT_THROW(puppet.showBone("tail", false), Error);
}

TEST_F(ArmatureTest, BackgroundLoadsReportTheirShareAndSurviveABadFile) {
    addPuppet();
    folder.write("other.json", R"({"name": "other", "size": [1, 1]})");
    std::vector<double> shares;
    const auto note = [&](double share) { shares.push_back(share); };
    engine.armatures().loadAllAsync({"puppet.json", "missing.json", "other.json"}, note);
    // The puppet is already loaded, so its third is reported within the call, while the other two
    // wait for the steps below.
    EXPECT_THAT(shares, ElementsAre(1.0 / 3));
    EXPECT_FALSE(engine.armatures().has("other"));

    run(5);
    EXPECT_TRUE(engine.armatures().has("other"));
    engine.armatures().loadAsync("other.json", note);
    // The missing file is logged and still counts towards the share, or the total would never
    // reach 1. The last 1 comes from loading a known file again, which is reported at once.
    EXPECT_THAT(shares, ElementsAre(1.0 / 3, 2.0 / 3, 1, 1));
    EXPECT_THAT(log.errorText, HasSubstr("missing.json"));
}

TEST_F(ArmatureTest, AFaultyFileIsNamedWithThePlace) {
    // Bones are counted from 1 in the messages. A frame may equal the length, as "done" on 30 of
    // 30 does, so only an event on frame 4 of 3 is a fault.
    const std::pair<std::string, std::string> cases[] = {
        {R"("bones": [{"name": "a", "parent": "b"}])", "bone 1"},
        {R"("bones": [{"name": "a"}, {"name": "b", "picture": "hat"}])", "bone 2"},
        {R"("pictures": {"hat": {"file": "none.png"}})", "picture hat"},
        {R"("animations": {"nod": {"frames": 3, "events": [[4, "late"]]}})", "animation nod"},
        {R"("animations": {"nod": {"frames": 3, "tracks": {"tail": []}}})", "animation nod"}};
    for (const auto& [fault, place] : cases) {
        folder.write("bad.json", R"({"name": "bad", "size": [1, 1], )" + fault + "}");
        EXPECT_THAT([&] { engine.armatures().load("bad.json"); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("bad.json"), HasSubstr(place))));
    }
    // The failed loads must leave no half-built armature behind under the name "bad".
    EXPECT_THROW(engine.scene().add<ArmatureNode>("bad"), Error);
    EXPECT_THAT([&] { addPuppet().play("fly"); }, ThrowsMessage<AssetError>(HasSubstr("puppet.json: animation fly")));
}

TEST_F(ArmatureTest, ChildrenArePlacedFromItsOriginButFromAPicturesCorner) {
    for (Node* parent : std::initializer_list<Node*>{&addPuppet(), &engine.scene().add<Sprite>()}) {
        parent->setContentSize({40, 90});
        parent->setAnchor({0.5, 0.5});
        parent->setPosition({100, 100});
        parent->add<Node>();
    }
    EXPECT_EQ(engine.scene().children()[0]->children()[0]->worldPosition(), (Vec2{100, 100}));
    // The sprite's children start at its lower left corner: 100 - 0.5 * 40 = 80 and 100 - 0.5 * 90
    // = 55. The armature's children ignore size and anchor.
    EXPECT_EQ(engine.scene().children()[1]->children()[0]->worldPosition(), (Vec2{80, 55}));
}

TEST_F(ArmatureTest, APictureStandsInForAnotherInEveryAnimationUntilToldOtherwise) {
    folder.write("dot.png", AssetFolder(sourceAssets()).read("CUI/game/ImageView/PlayUI/Color_2.png"));
    folder.write("face.json", R"({"name": "face", "size": [10, 10],
        "pictures": {"calm": {"file": "dot.png"}, "glad": {"file": "dot.png", "points": {"eye": [3, -4.5]}}},
        "bones": [{"name": "head", "picture": "calm"}],
        "animations": {"blink": {"frames": 4, "tracks": {"head": [
            {"frame": 0, "picture": "calm"}, {"frame": 2, "picture": "glad"}]}}}})");
    engine.armatures().load("face.json");
    auto& face = engine.scene().add<ArmatureNode>("face");
    const ArmatureData& data = *engine.armatures().get("face");
    const int calm = data.pictureIndex("calm");
    const int glad = data.pictureIndex("glad");
    EXPECT_EQ(data.pictures.at(glad).points.at("eye"), (Vec2{3, -4.5}));
    EXPECT_THAT(data.pictures.at(calm).points, testing::IsEmpty());

    EXPECT_EQ(face.shownPicture("head"), calm);
    // The exchange shows at once, without a step or an animation.
    face.showInstead("calm", "glad");
    EXPECT_EQ(face.shownPicture("head"), glad);
    face.play("blink");
    face.showInstead("glad", "calm");
    // Both exchanges are now in force, yet calm becomes glad and is not turned back to calm: a
    // picture is exchanged once and not along a chain.
    EXPECT_EQ(face.shownPicture("head"), glad);
    run(3);
    // By frame 3 the animation asks for glad, for which calm stands in.
    EXPECT_EQ(face.shownPicture("head"), calm);
    face.showAsAnimated();
    EXPECT_EQ(face.shownPicture("head"), glad);
    EXPECT_THROW(face.showInstead("calm", "sad"), Error);
}

TEST_F(ArmatureTest, AnEmptyListOfLoadsIsCompleteAtOnce) {
    double reported = 0;
    // No file can finish here and bring a report, so the call itself must report 1, or a caller
    // waiting for completion would wait for good.
    engine.armatures().loadAllAsync({}, [&](double share) { reported = share; });
    EXPECT_EQ(reported, 1);
}

}  // namespace
}  // namespace mg
