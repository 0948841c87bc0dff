// The built program, run as a player runs it.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <sstream>
#include <thread>

#include "Pixels.h"
#include "engine/base/AssetFolder.h"
#include "engine/scene/Node.h"
#include "harness/Harness.h"
#include "harness/SourceTree.h"
#include "harness/VirtualDesktop.h"
#include "host/DesktopPlaces.h"
#include "host/HeadlessDisplay.h"
#include "host/Letterbox.h"
#include "host/SqliteStore.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

using testing::HasSubstr;

class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::string output;
    };

    /// Runs a shell line in the temporary folder, which is also the user's data folder. $GAME is the program.
    Outcome run(const std::string& line) {
        const std::string script = fmt::format(
            "cd '{}' && export XDG_DATA_HOME=\"$PWD\" SDL_AUDIODRIVER=none GAME='{}marrowgate' && ({}) >output 2>&1",
            folder.path(), programFolder(), line);
        const int result = std::system(script.c_str());
        return {WEXITSTATUS(result), AssetFolder(folder.path()).read("output")};
    }

    static std::vector<std::string> splitLines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    TempFolder folder;
    CapturedLog log;
};

TEST_F(ProgramTest, HelpAndVersionSucceed) {
    const Outcome outcome = run(R"("$GAME" --version && "$GAME" --help)");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, testing::ContainsRegex("^Marrowgate [0-9].*--save-dir"));
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsOneClearLineAndABoxOnTheDesktop) {
    const VirtualDesktop desktop;
    const SqliteStore otherCopy(folder.path() + "/busy", log);
    folder.write("fonts.conf", "<fontconfig><cachedir>.</cachedir></fontconfig>");
    ASSERT_EQ(run(R"(mkdir -p damaged/text && echo '{"texts":' >damaged/text/en.json)").status, 0);
    struct Case {
        std::string line;
        std::string reason;
        bool showsBox;
    };
    const Case cases[] = {
        {R"("$GAME" --turbo)", "--turbo", false},
        {R"("$GAME" --country Germany)", "two letters", false},
        {R"("$GAME" --assets nowhere)", "assets are not in nowhere", true},
        {R"("$GAME" --save-dir fonts.conf/saves)", "cannot write to the save folder", true},
        {R"("$GAME" --save-dir busy)", "another copy", true},
        {R"(env FONTCONFIG_FILE="$PWD/fonts.conf" "$GAME")", "is not installed", true},
        {R"("$GAME" --assets damaged)", "text/en.json", true},
        // With no display the box cannot be shown either, which must not matter.
        {R"(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$GAME")", "no display", false}};
    // The game waits until its box is closed, and then ends. The game's own window may be found first, as it
    // closes, so the box is looked for again until the game has ended.
    const std::string closeBox = R"sh(
        timeout 30 sh -c 'until xwininfo -name Marrowgate -int >box 2>&1; do sleep 0.1; done'
        for try in $(seq 100); do
            kill -0 $game 2>/dev/null || break
            xwininfo -name Marrowgate -int >found 2>&1 &&
                xdotool key --window "$(sed -n 's/.*Window id: \([0-9]*\).*/\1/p' found)" Return 2>/dev/null
            sleep 0.2
        done;)sh";
    for (const auto& [line, reason, showsBox] : cases) {
        const Outcome outcome =
            run(fmt::format("rm -f box; timeout 60 {} & game=$!; {} wait $game", line, showsBox ? closeBox : ""));
        EXPECT_NE(outcome.status, 0) << line;
        EXPECT_NE(outcome.status, 124) << line;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
        if (showsBox) {
            EXPECT_THAT(AssetFolder(folder.path()).read("box"), HasSubstr("Window id")) << line;
        }
    }
}

TEST_F(ProgramTest, AGameThatCannotOpenItsMenuEndsWithTheReasonAndAFailure) {
    const Outcome outcome = run(fmt::format(R"(cp -rs '{}' assets && rm assets/CUI/game/Menu.json &&
                                               echo '{{' >assets/CUI/game/Menu.json &&
                                               SDL_VIDEODRIVER=offscreen timeout 60 "$GAME" --assets assets)",
                                            sourceAssets()));
    EXPECT_EQ(outcome.status, 1);
    ASSERT_FALSE(outcome.output.empty());
    EXPECT_THAT(splitLines(outcome.output).back(), testing::StartsWith("marrowgate: the game cannot open its windows: "
                                                                       "CUI/game/Menu.json: "));
    EXPECT_EQ(splitLines(outcome.output).size(), 1U) << "with no stack trace before it";
}

TEST_F(ProgramTest, StartsQuietlyWithoutSoundAndLeavesAProfileWhenItIsClosed) {
    const VirtualDesktop desktop;
    // The start-up makes a small window and ends it at once. A search that lists it and asks for its name after it
    // has gone dies of an X error, which would read as the game's own output; so the search is made again until it
    // finds the game's window, and what it says is not kept.
    const Outcome outcome = run(R"("$GAME" --country de & game=$!
                                   timeout 60 sh -c 'until xdotool search --name Marrowgate >/dev/null 2>&1; do
                                       sleep 0.1; done'
                                   sleep 1; kill $game; wait $game)");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "");
    EXPECT_NE(SqliteStore(folder.path() + "/marrowgate", log).read("GameFirst"), std::nullopt);
}

TEST_F(ProgramTest, TheDriverAnswersEveryCommandAndItsStatusTellsOfAFailedOne) {
    folder.write("script", R"(launch
# Remarks and blank lines get no answer.

until firstAmin
tap firstAmin Panel/Image_21
until Menu
set Money 777
get Money
get Mony
set Mony 1
tap Nowhere Panel
step 2
shot shot.png
)");
    const Outcome outcome = run(R"("$GAME-drive" --save-dir saves script 2>/dev/null)");
    EXPECT_EQ(outcome.status, 1);
    const auto frames = testing::MatchesRegex(R"(\{"frames":[0-9]+\})");
    EXPECT_THAT(
        splitLines(outcome.output),
        testing::ElementsAre("{}", frames, "{}", frames, "{}", R"({"value":777})",
                             R"({"error":"the profile has no key Mony"})", R"({"error":"the profile has no key Mony"})",
                             R"({"error":"Nowhere is not on screen"})", "{}", "{}"));
    EXPECT_EQ(SqliteStore(folder.path() + "/saves", log).read("Money"), Store::Value(std::int64_t{777}));

    // The shot is the frame that the same steps give.
    Harness game({.draws = true});
    game.launch();
    game.until("firstAmin");
    game.tap("firstAmin", "Panel/Image_21");
    game.until("Menu");
    game.set("Money", std::int64_t{777});
    game.step(2);
    const Bitmap shot = Bitmap::decode(AssetFolder(folder.path()), "shot.png");
    ASSERT_EQ(shot.width, kScreen.width);
    ASSERT_EQ(shot.height, kScreen.height);
    EXPECT_GT(shareAlike(shot, game.display().capture(game.game().engine(), kBlack)), 0.999);
}

/// A click of a newcomer's, and what the screen shows after it.
struct Click {
    Vec2 point;
    Bitmap outcome;
};

/// Skipping the intro, and opening the weapons as the tutorial asks.
std::vector<Click> rehearseFirstClicks() {
    Harness game({.draws = true});
    const auto click = [&game](const std::string& window, const std::string& path) {
        const Vec2 point = game.node(window, path).worldBox().center();
        game.tap(point);
        game.wait(10);
        return Click{point, game.display().capture(game.game().engine(), kBlack)};
    };
    game.launch();
    game.until("firstAmin");
    return {click("firstAmin", "Image_21"), click("Menu", "Weapons")};
}

/// Where the game's screen lies on a desktop.
struct Placement {
    Vec2 corner;  ///< Of the screen's top left, in desktop pixels from the top left.
    double density = 1;

    /// A window of the screen's size in the middle of the desktop.
    static Placement centred(Size desktop) { return {desktop.center() - kScreen.center()}; }
    /// The screen letterboxed into the whole desktop.
    static Placement filling(Size desktop) {
        const Letterbox box(desktop);
        return {{box.area.x, desktop.height - box.area.top()}, box.density};
    }

    /// In desktop pixels from the top left.
    Vec2 toDesktop(Vec2 point) const {
        return {corner.x + point.x * density, corner.y + (kScreen.height - point.y) * density};
    }
    /// What the desktop shows there, one pixel for each of the screen's.
    Bitmap screenOn(const Bitmap& desktop) const {
        Bitmap screen{static_cast<int>(kScreen.width), static_cast<int>(kScreen.height)};
        for (int y = static_cast<int>(kScreen.height) - 1; y >= 0; --y) {
            for (int x = 0; x < screen.width; ++x) {
                const Vec2 at = toDesktop({x + 0.5, y + 0.5});
                screen.pixels.push_back(
                    desktop.at(static_cast<int>(at.x), desktop.height - 1 - static_cast<int>(at.y)));
            }
        }
        return screen;
    }
};

/// Clicks until the desktop shows the outcome, since a busy machine may take long to get to the window that listens.
bool repeatOn(const VirtualDesktop& desktop, const Click& click,
              const Placement& placement = Placement::centred({VirtualDesktop::kWidth, VirtualDesktop::kHeight})) {
    constexpr double kAlikeButForAnimations = 0.85;
    constexpr int kMostClicks = 200;
    const Vec2 point = placement.toDesktop(click.point);
    for (int clicks = 0; clicks < kMostClicks; ++clicks) {
        desktop.perform(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (shareAlike(placement.screenOn(desktop.capture()), click.outcome) > kAlikeButForAnimations) return true;
    }
    return false;
}

TEST_F(ProgramTest, AnInstalledCopyIsClickedThroughTheIntroToTheMenu) {
    const Outcome installing = run(R"(cmake --install "${GAME%/*}" --prefix "$PWD/prefix" && mkdir elsewhere)");
    ASSERT_EQ(installing.status, 0) << installing.output;
    const std::vector<Click> clicks = rehearseFirstClicks();

    const VirtualDesktop desktop;
    auto playing = std::async(std::launch::async, [this] {
        return run(R"(cd elsewhere; timeout 300 ../prefix/bin/marrowgate --country US &
                      while [ ! -e ../done ] && kill -0 $!; do sleep 0.1; done; kill $!; wait $!)");
    });
    for (const Click& click : clicks) EXPECT_TRUE(repeatOn(desktop, click));
    folder.write("done", "");
    const Outcome played = playing.get();
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.output, "");
    EXPECT_EQ(SqliteStore(folder.path() + "/marrowgate", log).read("GuideId"), Store::Value(std::int64_t{2}));

    // It was the installed assets that it read, not those of the source tree. Without a display no box waits.
    EXPECT_THAT(run("rm prefix/share/marrowgate/assets/text/en.json; env -u DISPLAY prefix/bin/marrowgate").output,
                HasSubstr("share/marrowgate/assets"));
}

TEST_F(ProgramTest, FullscreenWithoutAWindowManagerFillsTheDisplayAndClicksLandWhereTheyPoint) {
    const std::vector<Click> clicks = rehearseFirstClicks();
    const Size display{1920, 1080};
    const VirtualDesktop desktop(static_cast<int>(display.width), static_cast<int>(display.height));
    auto playing = std::async(std::launch::async, [this] {
        return run(R"(timeout 300 "$GAME" --fullscreen --country US &
                      while [ ! -e done ] && kill -0 $!; do sleep 0.1; done; kill $!; wait $!)");
    });
    for (const Click& click : clicks) EXPECT_TRUE(repeatOn(desktop, click, Placement::filling(display)));
    folder.write("done", "");
    const Outcome played = playing.get();
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.output, "");
}

}  // namespace
}  // namespace mg
