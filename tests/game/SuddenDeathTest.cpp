/*
 * Kills a shopping player at arbitrary moments and checks that each purchase or claim is stored
 * either whole or not at all. One undisturbed run records the belongings at the start and after
 * each deal, and measures how long the shopping takes. Child processes then repeat that shopping
 * on copies of the same start profile, and each is killed after a random share of the measured
 * time. A new player launched on the files left behind must hold belongings equal to one of the
 * recorded states, which rests on the shopping giving the same results in each run.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include "data/TotalData.h"
#include "harness/RaidShortcut.h"
#include "harness/TempFolder.h"
#include "profile/GameDataManager.h"
#include "profile/StoredStates.h"
#include "support/Environment.h"
#include "support/GameTest.h"

namespace mg {
namespace {

using Clock = std::chrono::steady_clock;

/// The stored values that tell what the player owns and has claimed.
using Belongings = std::map<std::string, Store::Value>;

// Two snapshots taken here hold the same keys and can be compared as a whole. Each key must be
// stored already, because value() throws on an empty result.
Belongings belongingsIn(const Store& store) {
    Belongings belongings;
    for (const char* key : {"Money", "Gold", "kit", "Grenade", "Props", "Lock", "bulletNum", "MercenaryData", "day",
                            "UnlockDayTask", "Freebag", "Luckmout1", "achievement", "button"}) {
        belongings[key] = store.read(key).value();
    }
    // That an achievement can be claimed is noted at any time; only the claim is part of a deal.
    std::ranges::replace(std::get<std::string>(belongings["achievement"]), '1', '0');
    // An achievement text of "0,1,2" comes back as "0,0,2", so an achievement that becomes
    // claimable between two snapshots makes no difference.
    return belongings;
}

// Both maps must hold the same keys, because at() throws on a missing one. A purchase that lowers
// Money and raises Grenade counts as 2.
int differences(const Belongings& before, const Belongings& after) {
    return static_cast<int>(
        std::ranges::count_if(before, [&](const auto& held) { return after.at(held.first) != held.second; }));
}

/// A player on a profile on disk, who makes the same purchases and claims every time.
class Shopper final : public Harness {
public:
    // Returns with the menu open, so the time that goShopping() takes leaves out the launch.
    explicit Shopper(const std::string& saves) : Harness({.saveDir = saves}) {
        launch();
        until("Menu");
        wait(1);
    }

    /// Answers the belongings at the start, and after each deal has played out.
    std::vector<Belongings> goShopping() {
        settled_ = {belongingsIn(*store)};
        deal("CDLPrompt", "Button_75");
        // The login reward has just restarted the missions.
        context().progress.setDayTask(mission::kKills, 450);
        visit("Missions", "CRW", {"Row1/Button_01", "Row1/Button_01"}, "Button_Clear");
        visit("FreeOffers", "mFree", {"Row1/Button_01"}, "Button_Clear");
        visit("Weapons", "CWq", {"Upgrade", "Ammunition", "Gun2/Pick", "Unlock"}, "Back");
        visit("Mercenaries", "Mercenary", {"Button_lvup", "Button_lvup"}, "Button_Clear");
        visit("Lottery", "Lottery", {"Spin1", "Spin1"}, "Back");
        visit("Achievements", "CJAchievement", {"CheckBox_01", "Row16/Button"}, "Button_Clear");
        visit("Shop", "CShop", {"Page3/Row1/Buy", "Tab1", "Page1/Row1/Buy", "Tab2", "Page2/Row1/Buy"}, "Back");
        enterRaid(*this, 3);
        deal("CGame", "Button_9");
        return settled_;
    }

private:
    // The exit button must lead back to the menu, since the next visit starts with a tap there.
    void visit(const char* door, const char* window, std::initializer_list<const char*> buttons, const char* exit) {
        tap("Menu", door);
        wait(2);
        for (const char* button : buttons) deal(window, button);
        tap(window, exit);
        wait(1);
    }

    // A press that leaves the belongings as they were, such as one on a tab, adds no state. The
    // starting state must be recorded first, because back() needs a vector that is not empty.
    void deal(const char* window, const char* button) {
        constexpr double kLongestAnimationSeconds = 8;
        tap(window, button);
        if (promptShows()) confirmPrompt();
        wait(kLongestAnimationSeconds);
        if (const Belongings now = belongingsIn(*store); now != settled_.back()) settled_.push_back(now);
    }

    std::vector<Belongings> settled_;
};

/// SUDDEN_DEATHS sets how often the process is killed.
class SuddenDeathTest : public GameTest {
protected:
    // The values are set after kill(), when the first game no longer runs to change them.
    SuddenDeathTest() {
        Harness first({.saveDir = start.path()});
        first.launch();
        first.kill();
        for (const auto& [key, value] : Profile{{"FirstGame", true},
                                                {"GuideId", 23},
                                                {"level", 6},
                                                {"Money", 90000},
                                                {"Gold", 5000},
                                                {"killZombies", 49},
                                                {"topup", topup::kBought},
                                                {"fisttimedata", 1},
                                                {"day", 1},
                                                {"Lock", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                                                {"sendLock", "1"}}) {
            first.set(key, value);
        }
    }

    /// Shops in a process of its own, and kills that after so long.
    static void shopAndDie(const TempFolder& saves, Clock::duration life) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // An exception in the child must not unwind into the test runner that fork() copied.
            // With noexcept it ends the process instead, and the parent sees a death other than by
            // SIGKILL.
            [&]() noexcept {
                Shopper shopper(saves.path());
                close(ready[1]);
                shopper.goShopping();
                // Holds a child that finishes its shopping early, so that it still dies by the
                // parent's signal.
                pause();
            }();
        }
        // The parent must close its own write end first, as read() reports the end of the pipe
        // only when no process holds one open. The child closes its copy once the menu is up, so
        // the 0 read below starts the clock where the reference run did.
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        std::this_thread::sleep_for(life);
        ::kill(child, SIGKILL);
        // Reaps the child and tells the expected death from an earlier crash, which would have
        // closed the pipe as well.
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    TempFolder start;
};

TEST_F(SuddenDeathTest, LeavesEveryDealWholeOrUndone) {
    const TempFolder undisturbed;
    std::filesystem::copy(start.path(), undisturbed.path());
    auto reference = std::make_unique<Shopper>(undisturbed.path());
    const auto began = Clock::now();
    const std::vector<Belongings> settled = reference->goShopping();
    const auto length = Clock::now() - began;
    // Ends the reference player before the loop forks, so that no child inherits it.
    reference.reset();
    // goShopping() calls deal() 20 times, and 16 of those calls must change the belongings. With
    // the starting state that makes 17.
    ASSERT_EQ(settled.size(), 17U) << "each deal must change something";
    for (std::size_t deal = 1; deal < settled.size(); ++deal) {
        EXPECT_GE(differences(settled[deal - 1], settled[deal]), 2) << "only one side of deal " << deal << " is stored";
    }

    std::set<std::ptrdiff_t> stages;
    for (int death = numberFromEnvironment("SUDDEN_DEATHS", 12); death > 0; --death) {
        const TempFolder saves;
        std::filesystem::copy(start.path(), saves.path());
        shopAndDie(saves, std::chrono::duration_cast<Clock::duration>(length * random.fraction()));

        const Shopper survivor(saves.path());
        // Stage 0 is the untouched start, and stage 3 means that three deals were stored whole. A
        // deal stored by half matches no entry.
        const auto stage = std::ranges::find(settled, belongingsIn(*survivor.store));
        ASSERT_NE(stage, settled.end()) << testing::PrintToString(belongingsIn(*survivor.store));
        EXPECT_EQ(survivor.log.reportCount(), 0);
        stages.insert(stage - settled.begin());
    }
    std::cout << "Died after " << stages.size() << " different deals\n";
}

}  // namespace
}  // namespace mg
