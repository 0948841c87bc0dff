/*
 * Runs the built programs through the shell and judges them by what is printed. One test searches
 * readelf's listing for network libraries; the other starts the bridge test with and without its
 * assets.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/AssetFolder.h"
#include "harness/TempFolder.h"

namespace mg {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

/// What a command prints, which ends with its exit status unless that is 0.
std::string outputOf(const std::string& command) {
    const TempFolder folder;
    // Both output streams go to the file, so error messages can be checked too.
    const int status = std::system((command + " > '" + folder.path() + "/out' 2>&1").c_str());
    return AssetFolder(folder.path()).read("out") + (status == 0 ? "" : "failed");
}

TEST(Programs, TheGameLinksNoNetworkLibrary) {
    const auto isNetworked = ContainsRegex("libcurl|libwebsockets|curl_easy|lws_");
    // The quote opened here is closed by the file name appended below.
    const std::string inspect = "readelf --wide --dynamic --syms '" MG_PROGRAM_FOLDER;
    // The test program does link them, which proves that the pattern finds them; the SDL check
    // below proves that the game was listed.
    EXPECT_TRUE(testing::Matches(isNetworked)(outputOf(inspect + "/spare-tests'")));
    const std::string game = outputOf(inspect + "/marrowgate'");
    EXPECT_TRUE(game.find("libSDL2") != std::string::npos);
    EXPECT_FALSE(testing::Matches(isNetworked)(game));
}

TEST(Programs, TheBridgeTestRunsAndReportsAFailedStart) {
    const std::string program = "SDL_VIDEODRIVER=offscreen '" MG_PROGRAM_FOLDER "/marrowgate-bridge-test' --steps 3";
    EXPECT_THAT(outputOf(program), testing::Not(HasSubstr("failed")));
    EXPECT_THAT(outputOf(program + " --assets nowhere"),
                testing::AllOf(HasSubstr(std::string(40, '-')), HasSubstr("SDK_test.json"), HasSubstr("failed")));
}

}  // namespace
}  // namespace mg
