// One scene with everything that the engine can draw, headless and in a real window.

#include <fmt/core.h>

#include <filesystem>

#include "Pixels.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/AssetFolder.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/CheckButton.h"
#include "engine/widgets/Slider.h"
#include "harness/SourceTree.h"
#include "harness/VirtualDesktop.h"
#include "host/HeadlessDisplay.h"
#include "host/WindowDisplay.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

// What the tests expect to see wherever nothing of the scene lies. The comparisons made with
// areAlike let each channel differ by 3 levels.
constexpr Color kGround{0x28, 0x30, 0x38};

// The tests share one scene but not its state: each has an asset folder, a log and engines of its
// own. Pictures can be compared because stage builds the same scene and runs it for the same
// number of steps.
class ShowcaseTest : public testing::Test {
protected:
    // The source's folders are linked under the same root as the showcase's own files, since the
    // scene names assets from both.
    ShowcaseTest() {
        std::filesystem::create_directory_symlink(sourceAssets() + "/CUI", assets.fullPath("CUI"));
        std::filesystem::create_directory_symlink(sourceAssets() + "/Particles", assets.fullPath("Particles"));
        // Without the recursive option this takes the files that lie directly in the folder, and
        // none from folders inside it.
        std::filesystem::copy(sourceRoot() + "/tests/host/showcase", assets.fullPath("showcase"));
    }
    // Runs after the test's body, when its engines and displays are gone, so that an error logged
    // while they were torn down fails the test too.
    ~ShowcaseTest() override { EXPECT_EQ(log.errorText, ""); }

    /// Builds the scene and lets it run for half a second.
    static void stage(Engine& engine) {
        Node& scene = engine.scene();
        scene.addChild(engine.layouts().load("showcase/Showcase.json"));
        // Grey is looked up by name, so the layout must be in the scene by now.
        scene.get("Grey").setGrey(true);

        // The node below names the armature, not its file, so the file is loaded first.
        engine.armatures().load("showcase/signal.armature.json");
        auto& signal = scene.add<ArmatureNode>("signal");
        signal.setName("Signal");
        signal.setPosition({620, 300});
        signal.play("swing");

        auto& fire = scene.add<ParticleEmitter>("Particles/fire.plist");
        fire.setPosition({680, 100});
        fire.setScale(2);

        // The heart stands at the middle of the red square of 240 by 240. The test expects ground
        // inside the heart and red around it, so the flag makes the shape a hole.
        const auto hole = std::make_shared<Sprite>(engine, "CUI/game/Kit/icon/heart.png");
        hole->setPosition({120, 120});
        hole->setScale(3);
        auto& stencilled = scene.add<ClippingNode>(hole, true);
        stencilled.setPosition({850, 100});
        stencilled.add<ColorLayer>(kPureRed, Size{240, 240});
        for (int step = 0; step < 30; ++step) engine.step();
    }

    // Builds a new display and engine for each picture, so that none depends on an earlier one.
    // The change comes after the stage's steps, and the scene is not stepped again unless the
    // change does so itself.
    Bitmap drawHeadless(
        const std::function<void(Engine&)>& change = [](Engine&) {}, Size size = kScreen) {
        HeadlessDisplay display(assets, log, size);
        Engine engine(assets, log, &display.renderer());
        stage(engine);
        change(engine);
        return display.capture(engine);
    }

    // The order matters: the asset folder takes its path from the temporary folder, which must
    // therefore be made first and destroyed last.
    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
};

TEST_F(ShowcaseTest, EverythingShowsHeadless) {
    const Bitmap shot = drawHeadless();
    // Saved before anything is checked, so that the picture is there to look at when a check
    // fails.
    if (const char* file = std::getenv("MARROWGATE_SHOWCASE")) shot.savePng(file);

    using Look = bool (*)(Color);
    const Look bright = [](Color pixel) { return pixel.r > 200 && pixel.g > 150; };
    const Look amber = [](Color pixel) { return pixel.r > 180 && pixel.b < 110; };
    const Look green = [](Color pixel) { return pixel.g > pixel.r + 25 && pixel.g > pixel.b + 25; };
    const Look grey = [](Color pixel) { return pixel.r == pixel.g && pixel.g == pixel.b && pixel.r > 60; };
    const Look red = [](Color pixel) { return areAlike(pixel, kPureRed); };
    const Look ground = [](Color pixel) { return areAlike(pixel, kGround); };
    const Look drawn = [](Color pixel) { return !areAlike(pixel, kGround); };
    // Areas are in pixels from the bottom left. Text fills little of its area, so its share is
    // low: German needs 0.3 of 280 by 32, which is 2688 bright pixels. A share of 1 lets no pixel
    // differ.
    const struct {
        const char* what;
        Rect area;
        Look look;
        double leastShare;
    } expectations[] = {{"German", {60, 574, 280, 32}, bright, 0.3},
                        {"Chinese", {446, 578, 108, 24}, amber, 0.15},
                        {"Japanese, first line", {680, 584, 300, 20}, bright, 0.08},
                        {"Japanese, second line", {680, 555, 280, 20}, bright, 0.08},
                        {"button", {70, 465, 40, 30}, amber, 0.9},
                        {"check box", {325, 465, 30, 30}, drawn, 0.9},
                        {"slider's thumb", {495, 475, 10, 10}, drawn, 0.9},
                        {"bar's filled part", {880, 476, 110, 8}, green, 0.9},
                        {"list", {40, 60, 240, 330}, drawn, 0.7},
                        {"below the list", {40, 0, 240, 60}, ground, 1},
                        {"beside the scroll view", {510, 230, 60, 160}, ground, 1},
                        {"grey button", {340, 105, 180, 30}, grey, 0.95},
                        {"armature's tip, swung and switched", {690, 280, 40, 40}, green, 0.3},
                        {"where the tip began", {600, 370, 40, 40}, ground, 1},
                        {"particles", {670, 100, 20, 20}, bright, 0.3},
                        {"around the stencil", {850, 100, 240, 20}, red, 1},
                        {"inside the stencil", {960, 200, 20, 20}, ground, 1}};
    for (const auto& [what, area, look, leastShare] : expectations) {
        EXPECT_GE(countPixels(shot, area, look), leastShare * area.width * area.height) << what;
    }
}

// Input sent between two runs of the window is handled in the next, so each command is followed by
// a wait for its effect.
TEST_F(ShowcaseTest, ARealWindowLooksTheSameAndTakesRealInputAfterAResize) {
    const Bitmap headless = drawHeadless();
    const VirtualDesktop desktop;
    WindowDisplay window(assets, log, false);
    Engine engine(assets, log, &window.renderer());
    stage(engine);

    bool wentBack = false;
    // The point lies at the height of the button, which the space key is to press; the second hook
    // is what Escape must reach.
    const InputMapper::Hooks hooks{[] { return Vec2{160, 480}; }, [&] { wentBack = true; }};
    // The scene is not stepped, so that it stays as it was drawn headless.
    const auto comesTrue = [&](const std::function<bool()>& condition) {
        // When the count reaches 0 the condition is no longer asked, so a result above 0 means
        // that it came true in time.
        int stepsLeft = 900;
        window.run({engine, [&] { --stepsLeft; }, [&] { return stepsLeft == 0 || condition(); }, hooks});
        return stepsLeft > 0;
    };
    // Of the 1136 by 640 pixels, at most 363 may look different.
    EXPECT_TRUE(comesTrue([&] { return shareAlike(desktop.capture(), headless) > 0.9995; }));

    // At half size in a square window, the screen lies below a bar of 124 pixels.
    desktop.perform("search --name Marrowgate windowmove %1 0 0 windowsize --sync %1 568 568 windowfocus --sync %1");
    // This pixel is in the 126th row from the top, the second below the bar. Seeing the ground
    // there shows that the new size is drawn, before clicks rely on it.
    EXPECT_TRUE(comesTrue([&] { return areAlike(desktop.capture().at(2, VirtualDesktop::kHeight - 126), kGround); }));
    // Across, 170 doubled is 340. Down, 204 less the bar of 124 is 80, doubled 160, and 640 less
    // 160 is 480: the middle of the check box.
    desktop.perform("mousemove 170 204 click 1");
    EXPECT_TRUE(comesTrue([&] { return engine.scene().get<CheckButton>("Check").isSelected(); }));
    // The drag ends at 1000, 288 on the screen, well below the slider, which must still follow it
    // to its end.
    desktop.perform("mousemove 260 204 mousedown 1 mousemove 500 300 mouseup 1");
    EXPECT_TRUE(comesTrue([&] { return engine.scene().get<Slider>("Slider").percent() == 100; }));
    // The key stays down until the press has been seen, and is let go with the next command.
    desktop.perform("keydown space");
    EXPECT_TRUE(comesTrue([&] { return engine.scene().get<Widget>("Button").isPressed(); }));
    desktop.perform("keyup space key Escape");
    EXPECT_TRUE(comesTrue([&] { return wentBack; }));
}

}  // namespace
}  // namespace mg

namespace mg {
namespace {

TEST_F(ShowcaseTest, ARealWindowDrawsAStillSceneOnceAndThenOnlyWhatChanges) {
    // Moves Grey from where it stands, so a second call takes it 80 across and 20 up in all.
    const auto moveSignal = [](Engine& engine) {
        Node& button = engine.scene().get("Grey");
        button.setPosition(button.position() + Vec2{40, 10});
    };
    const Bitmap still = drawHeadless();
    const Bitmap moved = drawHeadless(moveSignal);
    const VirtualDesktop desktop;
    WindowDisplay window(assets, log, false);
    Engine engine(assets, log, &window.renderer());
    stage(engine);
    // Not stepped, the scene keeps still.
    const auto runFor = [&](
                            int steps, const std::function<bool()>& until = [] { return false; }) {
        // Without a condition this runs all the steps and answers false, so such calls ignore the
        // answer.
        window.run({engine, [&] { --steps; }, [&] { return steps <= 0 || until(); }, {}});
        return steps > 0;
    };
    ASSERT_TRUE(runFor(900, [&] { return window.framesShown() > 0; }));
    // The measure of a whole frame, taken as soon as one has been shown.
    const double wholeFrame = window.pixelsFilled();
    EXPECT_TRUE(runFor(900, [&] { return shareAlike(desktop.capture(), still) > 0.9995; }));
    runFor(30);
    // Counted after 30 steps in which late frames may still come; the next 30 must add none.
    const int shown = window.framesShown();
    runFor(30);
    EXPECT_EQ(window.framesShown(), shown);

    const double filledBefore = window.pixelsFilled();
    moveSignal(engine);
    EXPECT_TRUE(runFor(900, [&] { return shareAlike(desktop.capture(), moved) > 0.9995; }));
    // However many steps the wait took, the one move may cost one frame.
    EXPECT_EQ(window.framesShown(), shown + 1);
    EXPECT_LT(window.pixelsFilled() - filledBefore, wholeFrame / 4);

    // Grown to fill the desktop, it is drawn whole at its new size, and still only in part after that. Text that
    // has changed its size settles on whole pixels after a few steps.
    const Size desktopSize{VirtualDesktop::kWidth, VirtualDesktop::kHeight};
    const auto settle = [](Engine& other) {
        for (int step = 0; step < 5; ++step) other.step();
    };
    // Repeats what the window's engine goes through, in the same order: moved, then settled at the
    // large size.
    const Bitmap large = drawHeadless(
        [&](Engine& other) {
            moveSignal(other);
            settle(other);
        },
        desktopSize);
    desktop.perform(fmt::format("search --name Marrowgate windowmove %1 0 0 windowsize --sync %1 {} {}",
                                desktopSize.width, desktopSize.height));
    // Lets the window take its new size before the scene settles, since the text settles for the
    // size at which it is drawn.
    runFor(30);
    settle(engine);
    EXPECT_TRUE(runFor(900, [&] { return shareAlike(desktop.capture(), large) > 0.9995; }));
    // The last move is not followed by steps here, as it is not in the window.
    const Bitmap movedTwice = drawHeadless(
        [&](Engine& other) {
            moveSignal(other);
            settle(other);
            moveSignal(other);
        },
        desktopSize);
    moveSignal(engine);
    EXPECT_TRUE(runFor(900, [&] { return shareAlike(desktop.capture(), movedTwice) > 0.9995; }));
}

TEST_F(ShowcaseTest, ARealWindowKeepsWhatLiesUnderAnAnimationTillThatChanges) {
    // The signal stands for an animation over the ground, which the window keeps as a backdrop.
    const auto swing = [](Engine& engine, double pixels) {
        Node& signal = engine.scene().get("Signal");
        signal.setPosition(signal.position() + Vec2{pixels, 0});
    };
    const auto moveGrey = [](Engine& engine) {
        Node& button = engine.scene().get("Grey");
        button.setPosition(button.position() + Vec2{40, 10});
    };
    // One swing of 30 pixels ends where 30 swings of one pixel do.
    const Bitmap swung = drawHeadless([&](Engine& engine) { swing(engine, 30); });
    const Bitmap changed = drawHeadless([&](Engine& engine) {
        swing(engine, 60);
        moveGrey(engine);
    });
    const VirtualDesktop desktop;
    WindowDisplay window(assets, log, false);
    Engine engine(assets, log, &window.renderer());
    stage(engine);
    // The count of what is kept is asked of the DrawList. Were the renderer of another type, the
    // cast would throw and fail the test.
    const auto& list = dynamic_cast<const DrawList&>(window.renderer());
    // Each step swings the signal a pixel, and after the last the scene keeps still.
    const auto play = [&](int steps, const std::function<void(int step)>& each) {
        // The callback gets the number of steps left, from 29 down to 0 for 30 steps.
        window.run({engine, [&] { each(--steps); }, [&] { return steps == 0; }, {}});
    };
    // Leaves the scene unstepped and waits for the desktop to catch up with it.
    const auto shows = [&](const Bitmap& picture) {
        int stepsLeft = 900;
        window.run({engine,
                    [&] { --stepsLeft; },
                    [&] { return stepsLeft == 0 || shareAlike(desktop.capture(), picture) > 0.9995; },
                    {}});
        return stepsLeft > 0;
    };
    play(30, [&](int /*step*/) { swing(engine, 1); });
    EXPECT_GT(list.kept(), 0U);
    EXPECT_TRUE(shows(swung));

    play(30, [&](int step) {
        swing(engine, 1);
        // Halfway through, with 15 swings still to come, so that a backdrop already in use must be
        // renewed while the signal moves.
        if (step == 15) moveGrey(engine);
    });
    EXPECT_TRUE(shows(changed));

    // Made taller while the signal swings, the window shows the screen at the same density between two bars, and
    // keeps a backdrop of its new size.
    const Size taller{kScreen.width, VirtualDesktop::kHeight};
    // The swing is the sum of the three plays of 30 pixels.
    const Bitmap grown = drawHeadless(
        [&](Engine& other) {
            swing(other, 90);
            moveGrey(other);
        },
        taller);
    // Placed in the middle across, because shareAlike compares the picture with the middle of the
    // desktop.
    desktop.perform(fmt::format("search --name Marrowgate windowmove %1 {} 0 windowsize --sync %1 {} {}",
                                (VirtualDesktop::kWidth - taller.width) / 2, taller.width, taller.height));
    play(30, [&](int /*step*/) { swing(engine, 1); });
    EXPECT_TRUE(shows(grown));
}

}  // namespace
}  // namespace mg
