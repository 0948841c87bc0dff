// The built program, run as a player runs it.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

#include "VirtualDesktop.h"
#include "engine/base/AssetFolder.h"
#include "host/DesktopPlaces.h"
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

    TempFolder folder;
    CapturedLog log;
};

TEST_F(ProgramTest, HelpAndVersionSucceed) {
    const Outcome outcome = run(R"("$GAME" --version && "$GAME" --help)");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, testing::ContainsRegex("^Marrowgate [0-9].*--save-dir"));
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsOneClearLine) {
    const SqliteStore otherCopy(folder.path() + "/busy", log);
    folder.write("fonts.conf", "<fontconfig><cachedir>.</cachedir></fontconfig>");
    const std::pair<std::string, std::string> cases[] = {
        {R"("$GAME" --turbo)", "--turbo"},
        {R"("$GAME" --country Germany)", "two letters"},
        {R"("$GAME" --assets nowhere)", "assets are not in nowhere"},
        {R"("$GAME" --save-dir fonts.conf/saves)", "cannot write to the save folder"},
        {R"("$GAME" --save-dir busy)", "another copy"},
        {R"(FONTCONFIG_FILE="$PWD/fonts.conf" "$GAME")", "is not installed"},
        {R"(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$GAME")", "no display"}};
    for (const auto& [line, reason] : cases) {
        const Outcome outcome = run(line);
        EXPECT_NE(outcome.status, 0) << line;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST_F(ProgramTest, StartsQuietlyWithoutSoundAndLeavesAProfileWhenItIsClosed) {
    const VirtualDesktop desktop;
    const Outcome outcome = run(R"("$GAME" --country de & timeout 60 xdotool search --sync --name Marrowgate >window
                                   sleep 1; kill $!; wait $!)");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "");
    EXPECT_NE(SqliteStore(folder.path() + "/marrowgate", log).read("GameFirst"), std::nullopt);
}

}  // namespace
}  // namespace mg
