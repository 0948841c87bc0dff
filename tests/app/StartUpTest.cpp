/*
 * Runs whole games through their start, an exception in a timer, and saves that fail. Log lines
 * are caught by swapping the sink for a lambda over a local vector, and the former sink is put
 * back before that vector goes. The saving tests work on a temporary folder, and a full disk lasts
 * as long as its object's scope. Tests that provoke error reports state how many they expect.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameStateManager.h"
#include "core/Timer.h"
#include "engine/base/Error.h"
#include "harness/TempFolder.h"
#include "profile/GameCom.h"
#include "profile/UserManager.h"
#include "support/FightTest.h"
#include "support/FullDisk.h"

namespace mg {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, EndsInTheSceneStateWithTheDefaultsStored) {
    std::vector<std::string> lines;
    // Swapped before the launch, so that the lines of the start itself are caught.
    const Log::Sink terminal = log.exchangeSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    launch();
    log.exchangeSink(terminal);
    // The first window is asked for before the first frame, and before it nothing has been shown.
    EXPECT_THAT(windows(), testing::ElementsAre("mainloading"));
    const auto shows =
        std::ranges::find_if(lines, [](const std::string& line) { return line.find("SHOW：") != std::string::npos; });
    // Stops the test here if no such line came, since the next check dereferences the iterator.
    ASSERT_NE(shows, lines.end());
    EXPECT_THAT(*shows, testing::EndsWith("SHOW：mainloading"));
    EXPECT_EQ(game().states().get_state(), "scene");
    // A refused state must leave the current one in place, which the next line checks.
    EXPECT_FALSE(game().states().set_state("nowhere"));
    EXPECT_EQ(game().states().get_state(), "scene");
    EXPECT_EQ(store->read("GameFirst"), Store::Value(true));
}

TEST_F(StartUpTest, AnExceptionInATimerGivesOneReportAndTheGameGoesOn) {
    launchToMenu();
    int calls = 0;
    timer ticking(game().engine());
    // An interval of 0 calls back on each frame, so three steps make three calls.
    ticking.start(0, [&](double) {
        // Throws in the first call alone, so a count of 3 shows that the timer outlived its
        // exception. The percent sign and the s must come out unchanged, which shows that the
        // message is not taken for a format.
        if (++calls == 1) throw Error("thrown on purpose at 100%s");
    });
    std::vector<std::string> errors;
    const Log::Sink terminal = log.exchangeSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    step(3);
    log.exchangeSink(terminal);
    EXPECT_EQ(calls, 3);
    expectedReports = 1;

    ASSERT_EQ(errors.size(), 1U);
    const std::string rule(40, '-');
    // One report is a single log entry of several lines, framed by a rule of 40 dashes above and
    // below.
    EXPECT_THAT(errors[0], testing::StartsWith(rule + "\n"));
    EXPECT_THAT(errors[0], testing::EndsWith("\n" + rule));
    EXPECT_THAT(errors[0], testing::HasSubstr("thrown on purpose at 100%s\n"));
    const std::size_t trace = errors[0].find("stack trace:");
    ASSERT_NE(trace, std::string::npos);
    // The line end before the closing rule is among the six.
    EXPECT_GE(std::ranges::count(errors[0].substr(trace), '\n'), 6) << errors[0];
}

// Buys for 60 of 100 dollars, adds five medkits, and ends the game before or after the next frame.
// Reopening the same folder must show 100 and 0, or 40 and 5, and no mixture such as 40 and 0.
TEST(Saving, AChargeAndItsGoodsLastTogetherOrNotAtAll) {
    const TempFolder saves;
    const auto buyAndReopen = [&](int stepsBeforeTheEnd) {
        {
            // The inner block destroys this game before the second one opens the same folder.
            Harness harness({.saveDir = saves.path()});
            harness.launch();
            harness.set("Money", 100);
            harness.set("kit", 0);
            EXPECT_TRUE(harness.context().ledger.Goldmode(Currency::Dollars, 60));
            harness.context().ledger.Prop(item::kMedkit, 5);
            harness.step(stepsBeforeTheEnd);
        }
        const Harness reopened({.saveDir = saves.path()});
        return std::pair(*reopened.store->read("Money"), *reopened.store->read("kit"));
    };
    // Without a step neither half of the purchase is on disk; one step later both are.
    EXPECT_EQ(buyAndReopen(0), (std::pair<Store::Value, Store::Value>(100, 0)));
    EXPECT_EQ(buyAndReopen(1), (std::pair<Store::Value, Store::Value>(40, 5)));
}

/// A game whose profile is on disk, so that a disk that takes nothing can keep it from being saved.
struct OnDisk {
    TempFolder saves;
};

// The folder's base comes first because bases are built in the order listed: its path is needed to
// build the game, and it is removed after the game has been destroyed.
class SavingTest : public OnDisk, public GameTest {
protected:
    SavingTest() : GameTest({.saveDir = saves.path()}) {}

    // A hidden prompt reads as an empty string, so one comparison tells both whether the notice
    // shows and what it says.
    std::string notice() const { return promptShows() ? text("diale", "Image_1/Image_19/Text") : ""; }
};

TEST_F(SavingTest, APlayerWhoseProgressIsNotSavedIsToldOnceInTheirLanguage) {
    launchToMenu();
    const std::pair<const char*, const char*> cases[] = {
        {"US", "Your progress is not being saved: the disk is full. The game keeps trying."},
        {"DE", "Dein Fortschritt wird nicht gespeichert: Der Datenträger ist voll. Das Spiel versucht es weiter."},
        {"JP", "進行状況を保存できません。ディスクがいっぱいです。引き続き保存を試みます。"},
        {"CN", "进度未能保存：磁盘已满。游戏会继续尝试保存。"}};
    // Raised before each setting, so that no two settings store the same amount.
    std::int64_t money = 1;
    for (const auto& [country, sentence] : cases) {
        context().setCountry(country);
        {
            const FullDisk full;
            context().user.setMoney(++money);
            step();
            EXPECT_EQ(notice(), sentence);
            wait(6);
            EXPECT_EQ(notice(), "") << "the notice goes by itself";
            context().user.setMoney(++money);
            wait(6);
            EXPECT_EQ(notice(), "") << "and is not repeated while the saves go on failing";
        }
        // Once a save succeeds, the next failure is told again.
        step();
    }
    // One report for each country, although the money changes twice while the disk is full.
    expectedReports = std::size(cases);
}

// Checks that a failure during the guide gives the notice and exactly one error line, with no
// second complaint about the prompt appearing over the lesson.
TEST_F(SavingTest, TheNoticeOverALessonIsTheOnlyWordOfIt) {
    launchToMenu({{"GuideId", 1}});
    until("guide");
    std::vector<std::string> errors;
    const Log::Sink terminal = log.exchangeSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    {
        const FullDisk full;
        context().user.setMoney(5);
        wait(1);
    }
    log.exchangeSink(terminal);
    EXPECT_THAT(notice(), testing::StartsWith("Your progress is not being saved"));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("the disk is full")));
    expectedReports = 1;
}

// Lists the folder's base first for the same reason as the class above.
class SavingInAFightTest : public OnDisk, public FightTest {
protected:
    SavingInAFightTest() : FightTest({.saveDir = saves.path()}) {}
};

TEST_F(SavingInAFightTest, TheNoticeStandsInNoFightsWayAndWaitsForAPause) {
    fight(1);
    // Lives to the end of the test, so the disk is still full when the fight is paused.
    const FullDisk full;
    context().user.setMoney(5);
    wait(2);
    // The failure has had time to show by now; that it does not, and does after the pause, proves
    // that the notice was held back and not dropped.
    EXPECT_FALSE(promptShows());
    pauseFight();
    EXPECT_TRUE(promptShows());
    EXPECT_THAT(text("diale", "Image_1/Image_19/Text"), testing::StartsWith("Your progress is not being saved"));
    expectedReports = 1;
}

}  // namespace
}  // namespace mg
