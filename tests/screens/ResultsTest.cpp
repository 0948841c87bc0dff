/*
 * Settles made-up fights, opens the windows around a fight, and checks what is paid, stored and
 * shown. showResults() hands a fight to the game's progress object and opens CSettlement over it;
 * the tests then wait, hide the window or quit, and read the stored values to see that the booking
 * happened once. The preview and overlay tests count frames instead, at 60 a second, since until()
 * returns how many it waited.
 */
#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageView.h"
#include "profile/GameDataManager.h"
#include "screens/common/DlgSceneLoading.h"
#include "screens/fight/DlgNewMonster.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class ResultsTest : public GameTest {
protected:
    /// Settles a fight and shows its results. Level-up windows stay away, so that only the results pay.
    const SettlementResult& showResults(int checkpoint, const BattleStatistics& fight) {
        registry().hide_show_window();
        registry().create_window("CSJPrompt");
        registry().destroy_window("CSJPrompt");
        GameDataManager& progress = context().progress;
        progress.setCurrentCheckpoint(checkpoint);
        progress.setGameConfigDate(context().data.raid(RaidMode::Story, checkpoint), RaidMode::Story);
        progress.Initers(fight);
        registry().show_window("CSettlement");
        // The result is the live progress object, so the reference is good only while this game
        // runs. A test that launches again has to copy the figures it needs first.
        return progress;
    }

    /// Starts a new player on the first checkpoint's preview of its monsters, alone on screen.
    void showFirstPreview() {
        launchToMenu({{"sendLock", "1"}, {"Lock", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}});
        registry().hide_show_window();
        const PreviewRequest request{&context().data.raid(RaidMode::Story, 1), RaidMode::Story};
        context().progress.setCurrentCheckpoint(1);
        context().progress.setGameConfigDate(*request.raid, request.mode);
        registry().setshow_window("CNewMonster", request);
    }

    void awaitContinue() {
        // The button appears once the count-up is over, so labels read after this wait show their
        // final figures.
        until([this] { return node("CSettlement", "Button_01").isVisible(); });
    }

    GameUIManager& registry() const { return context().windows; }

    // 45 hits out of 60 shots make the 75% that the results show. Tests may change this fight
    // freely, as each gets a fixture of its own.
    BattleStatistics flawless{.shots = 60,
                              .hits = 45,
                              .headshots = 45,
                              .bestCombo = 7,
                              .kills = 12,
                              .health = 100,
                              .outcome = Outcome::Won,
                              .dollars = 137,
                              .experience = 1};
};

TEST_F(ResultsTest, CountsUpBooksOnceAndGrantsEveryDrop) {
    // Missions 6 and 11 count lottery draws and gold monsters, never the headshot rate or the kills.
    launchToMenu(
        {{"Money", 0}, {"level", 10}, {"kit", 0}, {"Grenade", 0}, {"DayTask", "0,0,0,0,0,2,0,0,0,0,1,0,0,0,0"}});
    // The medkit comes in two entries, 1 and 2, which have to add up to 3 both in storage and in a
    // single slot.
    flawless.drops = {{item::kMedkit, 1}, {item::kGrenade, 2}, {item::kMedkit, 2}, {item::kLastProp, 4}};
    const SettlementResult& result = showResults(3, flawless);
    EXPECT_EQ(storedNumber("kit"), 3);
    EXPECT_EQ(storedNumber("Grenade"), 2);
    EXPECT_THAT(storedText("Props"), EndsWith(",4"));
    EXPECT_EQ(text("CSettlement", "Drop1/Label_02"), "x3");
    EXPECT_EQ(text("CSettlement", "Drop2/Label_02"), "x2") << "a third kind takes no slot of the first two";
    // The drops are stored as soon as the results open, while the money is not booked yet.
    EXPECT_EQ(storedNumber("Money"), 0);

    awaitContinue();
    EXPECT_EQ(text("CSettlement", "ImageView_2964/Label_01"), "45(75%)");
    EXPECT_EQ(text("CSettlement", "ImageView_2994/Label_01"), std::to_string(2 * result.font9));
    EXPECT_THAT(text("CSettlement", "BitmapLabel_3015"), testing::ContainsRegex("1[78]%"));
    const int pay = result.getMoney;
    const int experience = result.font2;
    tap("CSettlement", "Button_01");
    wait(2);
    EXPECT_THAT(takeRequests(), Contains(Contains("12")));
    launch();
    EXPECT_EQ(storedNumber("Money"), pay);
    EXPECT_EQ(storedNumber("Experience"), experience);
    EXPECT_EQ(storedNumber("passControl"), 1);
    EXPECT_EQ(storedText("achiever"), "60,45,45,7,12,1,0,0,0,0");
    // The first entry grows by the 12 kills and the second by the experience; the 2 and the 1 from
    // the start stay as they were.
    EXPECT_EQ(storedText("DayTask"), "12," + std::to_string(experience) + ",0,0,0,2,0,0,0,0,1,0,0,0,0");
}

TEST_F(ResultsTest, AWindowThatGoesEarlyStillBooksExactlyOnce) {
    // The window goes after 0, 20, 100 or 170 frames, the last nearly three seconds in. Each is
    // tried with the window hidden and with the game quit under it.
    for (const int frames : {0, 20, 100, 170}) {
        for (const bool byQuitting : {false, true}) {
            launchToMenu({{"Money", 0}, {"level", 10}, {"Experience", 0}, {"passControl", 0}});
            // A copy and not a reference, because launch() ends the game that owns the original.
            const SettlementResult result = showResults(3, flawless);
            step(frames);
            if (!byQuitting) {
                registry().hide_window("CSettlement");
                wait(5);
                EXPECT_THAT(game().engine().scheduler().origins(), Not(Contains(HasSubstr("DlgSettlement"))))
                    << "the count-up still ticks";
            }
            launch();
            EXPECT_EQ(storedNumber("Money"), result.getMoney) << frames;
            EXPECT_EQ(storedNumber("Experience"), result.font2) << frames;
            EXPECT_EQ(storedNumber("passControl"), 1) << frames;
        }
    }
}

TEST_F(ResultsTest, TheLevelStopsAtTwentyAndUnseenLevelsStillPay) {
    launchToMenu({{"level", 18}, {"Gold", 0}});
    const auto& levels = context().data.data_levelConfigs;
    // Ten times the experience of level 20 would carry the player past the end, so both the level
    // and the experience have to be held at the figures for 20.
    flawless.experience = 10 * levels.at(20).levelExp;
    const int gold = showResults(3, flawless).font10;
    registry().hide_window("CSettlement");
    EXPECT_EQ(storedNumber("level"), 20);
    EXPECT_EQ(storedNumber("Experience"), levels.at(20).levelExp);
    EXPECT_EQ(storedNumber("Gold"),
              gold + levels.at(19).levelReward.at(2).amount + levels.at(20).levelReward.at(2).amount);
}

TEST_F(ResultsTest, ALossBringsAnOfferOrAnAdvertOnlyAfterTheFifthCheckpoint) {
    for (const int checkpoint : {5, 7}) {
        launchToMenu();
        showResults(checkpoint, {.outcome = Outcome::Lost});
        awaitContinue();
        // A fight without a hit still needs a rate, and it reads 0%.
        EXPECT_EQ(text("CSettlement", "ImageView_2965/Label_01"), "0(0%)");
        wait(1.1);
        EXPECT_EQ(shows("CWQPrompt") || !takeRequests().empty(), checkpoint == 7);
    }
}

TEST_F(ResultsTest, TheRecordCardTitlesTheHeadshotRateAndClosesAtATouch) {
    launchToMenu({{"sendLock", "0,2"}, {"Lock", "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0"}});
    registry().show_window("CShare");
    for (const char* words : {"TitlePlate/Title", "Headshots/Caption", "Rating/Caption", "Hint"}) {
        EXPECT_NE(text("CShare", words), "") << "the card names itself, its figures and how it closes";
    }
    // Of 1000 shots, 50 headshots are 5.0% and keep title 1, while 51 are 5.1% and earn title 2.
    // 2500 would be 250%, which must not run past title 7.
    for (const auto& [headshots, title] : {std::pair{0, 1}, {50, 1}, {51, 2}, {1000, 7}, {2500, 7}}) {
        set("achiever", "1000,0," + std::to_string(headshots) + ",0,0,0,0,0,0,0");
        registry().show_window("CShare");
        EXPECT_THAT(dynamic_cast<ImageView&>(node("CShare", "Image_title")).texturePath(),
                    EndsWith(std::to_string(title) + ".png"));
        EXPECT_EQ(text("CShare", "BitmapLabel_36"), context().data.data_gunConfigs.at(2).name);
        tap({10, 10});
        EXPECT_FALSE(shows("CShare"));
    }
}

TEST_F(ResultsTest, ASecondShowOfTheOverlayStartsAfresh) {
    launchToMenu();
    int loads = 0;
    // This load must not run at all: the second show replaces it half a second in.
    registry().setshow_window("CSceneLoading", LoadingRequest{[] { ADD_FAILURE(); }});
    wait(0.5);
    registry().setshow_window("CSceneLoading", LoadingRequest{[&] { ++loads; }});
    // A full 60 frames from the second show. Had the first one's clock gone on, about 30 would be
    // left.
    EXPECT_EQ(until([this] { return !shows("CSceneLoading"); }), 60);
    wait(3);
    EXPECT_EQ(loads, 1);
}

TEST_F(ResultsTest, ThePreviewStartsOneFightWithOrWithoutATouch) {
    for (const bool touched : {false, true}) {
        showFirstPreview();
        int entries = 0;
        registry().afterShow = [&](const std::string& name) { entries += name == "CGame" ? 1 : 0; };
        if (touched) tap({10, 10});
        // After a touch, 96 frames are 36 for the closing and 60 before the entry. Untouched, the
        // preview stands for 300 more, which is five seconds.
        EXPECT_NEAR(until("CSceneLoading"), touched ? 96 : 396, 2);
        // Long enough for the untouched preview's time to run out after a touch as well, which
        // would show as a second entry.
        wait(8);
        EXPECT_EQ(entries, 1);
    }
}

TEST_F(ResultsTest, ThePreviewStaysInSightWhileItClosesAndLeavesOnlyTheEntrysWaitDark) {
    showFirstPreview();
    const Node& card = *node("CNewMonster", "Panel").parent();
    tap({10, 10});
    int dim = 0;
    const int closing = until([&] {
        dim += card.opacity() < 255 ? 1 : 0;
        return !card.isRunning();
    });
    EXPECT_NEAR(closing, 36, 1);
    EXPECT_LE(dim, 10) << "the card fades only at the very end of its closing";
    // What is left dark is the second before the entry, and then the overlay is up.
    EXPECT_NEAR(until("CSceneLoading"), 60, 1);
}

}  // namespace
}  // namespace mg
