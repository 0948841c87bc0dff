/*
 * Covers the loading window from launch to the first real window: how the host's reply about the
 * country sets the language, what silence leads to and how the percentage climbs. A scripted
 * bridge holds requests open until a test replies, so late, failed and odd answers can be played.
 * The last two tests use a harness of their own, as they vary the bridge or launch twice.
 */
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/widgets/ImageView.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

class MainLoadingTest : public GameTest {
protected:
    MainLoadingTest() : GameTest({.bridge = BridgeKind::Scripted}) {}

    std::string logo() const { return dynamic_cast<ImageView&>(node("mainloading", "ImageView_logo")).texturePath(); }
};

TEST_F(MainLoadingTest, TheBridgesReplyChoosesTheLanguage) {
    const struct {
        // Status 1 means that the country counts, and its code must match exactly: lower-case de
        // gives English. A failed request gives German whatever country comes with it. A null page
        // skips the check of the map's text.
        const char *status, *country, *folder, *firstPage;
    } cases[]{
        {"1", "DE", "German", "Der Sperrring"}, {"1", "GB", "English", "The Cordon"},
        {"1", "de", "English", "The Cordon"},   {"0", "US", "German", "Der Sperrring"},
        {"1", "FR", "France", nullptr},
    };
    for (const auto& [status, country, folder, firstPage] : cases) {
        SCOPED_TRACE(std::string(status) + country);
        launch();
        EXPECT_THAT(takeRequests(), testing::ElementsAre(ScriptedBridge::Request{"Utils", "getcountryiso"}));
        reply(status, country);
        EXPECT_EQ(logo(), std::string("CUI/game/Font/") + folder + "/ImageView/logo.png");
        if (firstPage == nullptr) continue;
        EXPECT_EQ(context().data.data_mapConfigs.at(1).name, firstPage);
    }
}

TEST_F(MainLoadingTest, FiveSecondsOfSilenceCountAsAFailureAndALateReplyChangesNothing) {
    launchWith({{"FirstGame", true}, {"GuideId", 23}});
    // 4.9 seconds are just inside the limit and show no progress; 0.2 more cross it and loading
    // starts with German. The replies for JP come afterwards and must not change that.
    wait(4.9);
    EXPECT_EQ(text("mainloading", "Prent"), "");
    wait(0.2);
    EXPECT_NE(text("mainloading", "Prent"), "");
    while (openRequests() > 0) reply("1", "JP");
    until("Menu");
    EXPECT_EQ(context().strings.country(), "DE");
}

TEST_F(MainLoadingTest, ClimbsOnePercentAFrameAndRestsForEachWindow) {
    launchWith({{"FirstGame", true}, {"GuideId", 23}});
    while (openRequests() > 0) reply("1", "US");
    EXPECT_THAT(audio.takeStarted(), testing::Contains("sounds/mainbgSound.mp3"));
    step(4);
    EXPECT_EQ(text("mainloading", "Prent"), "loading...4%");
    EXPECT_EQ(context().windows.find_window("Menu"), nullptr);
    // On this frame the menu's window is created and the percentage rests at 4.
    step();
    EXPECT_EQ(text("mainloading", "Prent"), "loading...4%");
    EXPECT_NE(context().windows.find_window("Menu"), nullptr);
    // The climb from 4 to 100 takes 96 of these frames; the other 8 do not raise the percentage.
    EXPECT_EQ(until("Menu"), 104);
    EXPECT_FALSE(shows("mainloading"));
}

TEST(MainLoading, WithoutABridgeItIsGermanAndWithTheDesktopsTheCountrys) {
    for (const auto& [bridge, expected] : {std::pair{BridgeKind::None, "DE"}, {BridgeKind::Desktop, "JP"}}) {
        // Both harnesses name JP as the country, so DE in the first case shows that without a
        // bridge it is not consulted.
        Harness harness({.bridge = bridge, .country = "JP"});
        harness.launch();
        EXPECT_EQ(harness.context().strings.country(), expected);
    }
}

TEST(MainLoading, OnlyTheFirstLaunchLeadsToTheIntro) {
    Harness harness;
    // Both launches share one harness, so the second one finds what the first has stored and skips
    // the intro.
    for (const char* next : {"firstAmin", "Menu"}) {
        harness.launch();
        harness.until([&] { return !harness.shows("mainloading"); });
        EXPECT_EQ(harness.windows().front(), next);
    }
}

}  // namespace
}  // namespace mg
