/*
 * Watches the intro window play its four parts, lets a touch skip it and weighs its pictures. The
 * fixture launches the game and waits for the intro, and watchPart() then brings a test to the
 * pause after a given part. Durations are checked through the number of frames that until()
 * reports.
 */
#include <set>

#include "engine/Engine.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/widgets/ImageView.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr const char* kIntro = "firstAmin";

class FirstAnimationTest : public GameTest {
protected:
    explicit FirstAnimationTest(const HarnessOptions& options = {}) : GameTest(options) {
        launch();
        until(kIntro);
    }

    ArmatureNode& film() const { return dynamic_cast<ArmatureNode&>(node(kIntro, "Film")); }

    void watchPart(int part) {
        // Both conditions are needed: the name already matches while the part plays, and a film at
        // rest may still be on the part before.
        until([&] { return film().currentAnimation() == "Animation" + std::to_string(part) && !film().isPlaying(); });
    }
};

TEST_F(FirstAnimationTest, FourPartsWithPausesBetweenThemLeadToTheMenu) {
    for (int part = 1; part <= 3; ++part) {
        watchPart(part);
        // 90 frames are a pause of 1.5 seconds at 60 frames a second.
        EXPECT_NEAR(until([&] { return film().isPlaying(); }), 90, 1);
    }
    watchPart(4);
    EXPECT_NEAR(until("Menu"), 60, 1);
    EXPECT_FALSE(shows(kIntro));
    EXPECT_EQ(context().windows.find_window(kIntro), nullptr);
}

TEST_F(FirstAnimationTest, SkippingInAPauseStartsNoFurtherPart) {
    watchPart(2);
    // This reference is used after the window is hidden, so it relies on the window being kept,
    // which the last check confirms.
    const ArmatureNode& skipped = film();
    tap(kIntro, "Image_21");
    EXPECT_TRUE(shows("Menu"));
    EXPECT_FALSE(shows(kIntro));

    // Far longer than the pause of 1.5 seconds, so a next part still pending would have started by
    // now.
    wait(10);
    EXPECT_EQ(skipped.currentAnimation(), "Animation2");
    EXPECT_NE(context().windows.find_window(kIntro), nullptr);
}

TEST_F(FirstAnimationTest, OnlyATouchThatEndsOnTheSkipPictureSkips) {
    tap(kScreen.center());
    // The touch begins on the picture but ends elsewhere, which must not count as a tap.
    drag(node(kIntro, "Image_21").worldBox().center(), kScreen.center());
    EXPECT_TRUE(shows(kIntro));
    EXPECT_TRUE(film().isPlaying());
}

TEST_F(FirstAnimationTest, ThePicturesKeepToTheirBudget) {
    // Several pictures can share a texture, and the set counts each texture once.
    std::set<TexturePtr> textures;
    for (const auto& picture : context().engine.armatures().get("NewAnimation2")->pictures) {
        textures.insert(picture.texture);
    }
    double bytes = 0;
    // Four bytes a pixel, so the limit of 30e6 allows 7.5 million pixels.
    for (const TexturePtr& texture : textures) bytes += 4 * texture->pixelSize().width * texture->pixelSize().height;
    EXPECT_LT(bytes, 30e6);
}

class GermanFirstAnimationTest : public FirstAnimationTest {
protected:
    GermanFirstAnimationTest() : FirstAnimationTest({.saveDir = {}, .country = "DE", .assets = {}}) {}
};

TEST_F(GermanFirstAnimationTest, TheSkipPictureIsInThePlayersLanguageAndStaysInTheBlackBar) {
    const auto& skip = dynamic_cast<ImageView&>(node(kIntro, "Image_21"));
    EXPECT_THAT(skip.texturePath(), testing::HasSubstr("German"));
    // The longest word has the widest plate, which grows leftwards from the right edge of the others.
    const Rect box = skip.worldBox();
    EXPECT_GT(box.width, 200);
    EXPECT_NEAR(box.right(), 1121, 1);
    EXPECT_TRUE(box.x > 0 && box.y > 0 && box.top() < 60) << box.x << ", " << box.y << ", " << box.top();
}

}  // namespace
}  // namespace mg
