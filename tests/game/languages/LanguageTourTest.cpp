/*
 * Walks the game through its windows in each language and has auditLabels judge the labels at each
 * stop. A test launches the game with a prepared profile, brings a window to the wanted state by
 * taps or straight through the window registry, and then calls look, measure or a helper that ends
 * in them. Faults are non-fatal failures, so one run lists those of the whole walk, and reported_
 * keeps a repeated one from being listed twice. When a screenshot folder is given, look saves a
 * picture too.
 */
#include <cstdlib>
#include <set>

#include "battle/Battle.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "game/languages/LabelAudit.h"
#include "harness/RaidShortcut.h"
#include "profile/GameCom.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/common/DlgSceneLoading.h"
#include "screens/fight/DlgGame.h"
#include "screens/fight/DlgNewMonster.h"
#include "screens/menu/DlgTask.h"
#include "support/EveryLanguage.h"
#include "support/GameTest.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

// Prompts are widgets of this window, whichever window raised them, so lookAtPrompt measures it
// and not the one below.
constexpr const char* kPrompt = "diale";
constexpr int kPurchaseFailedText = 1711;
constexpr int kWinText = 1702;
constexpr int kLossText = 1707;

/// Where the tour leaves its screenshots for people to look at; null when nobody asked for them.
const char* shotFolder() {
    // The constructor tests this too: without the variable the game doesn't draw, and the labels
    // are measured all the same.
    return std::getenv("MARROWGATE_SHOTS");
}

/// Whether the widget is on its way out of sight: on a card beside the chosen mercenary's, or round a reel's bend.
bool isReceding(const ShownWidget& shown) {
    const Transform toWorld = shown.widget->toWorld();
    // A card turns away by narrowing, so its horizontal scale tells, while a reel's row flattens,
    // so its vertical scale does. Left in, such labels could be reported as squeezed or too small
    // although they are only passing by.
    return (shown.path.starts_with("Carousel/") && toWorld.a < 0.8) ||
           (shown.path.starts_with("Reels/") && toWorld.d < 0.9);
}

/// Walks through every window in one language and measures its labels at each stop.
class LanguageTour : public GameTest, public testing::WithParamInterface<CountryLanguage> {
protected:
    LanguageTour() : GameTest({.country = std::string(GetParam().country), .draws = shotFolder() != nullptr}) {}

    /// A player far into the game, whose numbers are as long as they get.
    void launchVeteran(Profile more = {}) {
        // The defaults go in front, so a caller's entry for the same key, such as the empty
        // bulletNum in Fight, comes after them.
        more.insert(more.begin(), {{"level", 20},
                                   {"Money", 9876543},
                                   {"Gold", 12345},
                                   {"sendLock", "1,2"},
                                   {"Lock", "3,1,1,1,1,1,1,1,1,1,1,1,1,1,1"},
                                   {"bulletNum", "9000,900,900,900,900,900,900,900,900,900,900,900,900,900,900"},
                                   {"MercenaryData", "5,1,2,3,4"},
                                   {"MercenaryIndex", 2},
                                   {"killZombies", 300},
                                   {"achiever", "123456,98765,43210,123,23456,150,10,20,30,40"}});
        launchToMenu(more);
    }

    GameUIManager& registry() const { return context().windows; }
    const TotalData& data() const { return context().data; }

    void measure(const std::string& window) {
        std::vector<ShownWidget> shown = widgets();
        std::erase_if(shown, [&](const ShownWidget& widget) { return widget.window != window || isReceding(widget); });
        // Without this check a window that never opened would pass, having no labels to fault. The
        // failure ends only this call, and the tour goes on to its next stop.
        ASSERT_FALSE(shown.empty()) << window << " is not on screen";
        for (const std::string& fault : auditLabels(shown)) {
            if (reported_.insert(window + fault).second) ADD_FAILURE() << window << ": " << fault;
        }
    }

    /// For the texts that a label shows only by chance or late in the game.
    void measureWith(const std::string& window, const std::string& label, const std::string& text) {
        // The cast throws if the path leads to anything but a label. The text stays in place
        // afterwards, until something else sets it.
        dynamic_cast<Label&>(node(window, label)).setText(text);
        measure(window);
    }

    /// A stop of the tour, once the window has come to rest.
    void look(const std::string& window, const std::string& state = "", double settleSeconds = 0.8) {
        wait(settleSeconds);
        measure(window);
        if (shotFolder() == nullptr) return;
        // The stop "new" of "Menu" gives "Menu-new.", then the language's code and ".png". With no
        // state the hyphen stays, as in "firstAmin-.".
        shot(std::string(shotFolder()) + "/" + window + "-" + state + "." + std::string(GetParam().code) + ".png");
    }

    /// Gives the screen to one window.
    void open(const std::string& window, const std::any& record = {}) {
        // The windows on show are sent away first and get a second to leave, so that the new one
        // isn't measured or tapped through them.
        registry().hide_show_window();
        wait(1);
        record.has_value() ? registry().setshow_window(window, record) : registry().show_window(window);
        wait(1.5);
    }

    void lookAtPrompt(const std::string& name) {
        until([this] { return promptShows(); }, kPatience, name);
        look(kPrompt, name, 0.5);
        // Each prompt is closed here and given time to go, so that the next wait for a prompt
        // isn't met by this one.
        context().diale.hideShowDia(false);
        wait(0.5);
    }

    void lookAtPrompt(const std::string& name, const std::string& window, const std::string& button) {
        tap(window, button);
        lookAtPrompt(name);
    }

    /// Pops a window up over the menu.
    void lookAtPopUp(const std::string& window, const std::string& state = "") {
        // Unlike open, this leaves the windows below in place, so the tour can go on from them
        // once the pop-up is hidden.
        registry().show_window(window);
        look(window, state);
        registry().hide_window(window);
        wait(1);
    }

    const RaidConfig& choose(RaidMode mode, int raidId) const {
        // Sets the raid up directly, without the map or the briefing. It has to come before
        // opening a window that shows the chosen raid.
        const RaidConfig& raid = data().raid(mode, raidId);
        context().progress.setCurrentCheckpoint(raidId);
        context().progress.setGameConfigDate(raid, mode);
        return raid;
    }

    void brief(int checkpoint) {
        // showTask is given no raid, so the checkpoint must be set before it is called.
        context().progress.setCurrentCheckpoint(checkpoint);
        registry().show_window("CTask");
        registry().find_window<DlgTask>("CTask")->showTask();
        wait(0.4);
    }

private:
    // Holds window and fault together. The test framework makes a new fixture for every test and
    // language, so the set starts empty each time.
    std::set<std::string> reported_;
};

TEST_P(LanguageTour, StartUpAndMenu) {
    launch();
    look("mainloading");
    until("firstAmin");
    look("firstAmin", "", 2);

    launchToMenu();
    look("Menu", "new");
    lookAtPrompt("survival", "Menu", "Endless");
    // Going back from the menu raises the question that the next line waits for.
    back();
    lookAtPrompt("exit");
    tap("Menu", "Settings");
    look("Menu", "drawer");

    launchVeteran();
    look("Menu", "veteran");
    for (int page = 2; page <= data().data_mapConfigs.size(); ++page) {
        // The map page is given through the profile, so every page needs a launch of its own: page
        // 3 starts with "3,1,1,1".
        launchVeteran({{"Chapter", numberText(page) + ",1,1,1"}});
        measure("Menu");
    }

    registry().setshow_window("CSceneLoading", LoadingRequest{});
    look("CSceneLoading", "", 0.5);
    // Puts each tip into the label in turn, as the window would show just one of them at a time.
    for (const TipsConfig& tip : data().data_tipsConfigs) measureWith("CSceneLoading", "Label", tip.info);
}

TEST_P(LanguageTour, BriefingsAndPreviews) {
    launchVeteran();
    for (const RaidConfig& raid : data().data_raidConfigs) {
        brief(raid.id);
        // Here and below, a few samples get the full settling time and a screenshot. The rest are
        // only measured, after the short wait that has already passed.
        raid.id == 1 || raid.id == 36 ? look("CTask", numberText(raid.id)) : measure("CTask");
    }
    for (const int runs : {0, 1}) {
        set("EndlessChall", runs);
        brief(kEndlessRaidId);
        look("CTask", "endless" + numberText(runs));
    }

    registry().hide_show_window();
    for (const auto& [mode, raids] :
         {std::pair{RaidMode::Story, &data().data_raidConfigs}, {RaidMode::Bonus, &data().data_raid_JConfigs}}) {
        // Raids with the same monsterInfo need only one preview. The set is made anew for each
        // mode, so a preview is seen once in both.
        std::set<std::string> seen;
        for (const RaidConfig& raid : *raids) {
            const bool replacedByBonus = mode == RaidMode::Story && raid.raidType == RaidType::Bonus;
            // The insertion must stay last: a raid skipped for another reason then leaves its
            // monsterInfo free for a later raid that does show it.
            if (replacedByBonus || raid.monsterInfoID == 0 || !seen.insert(raid.monsterInfo).second) continue;
            EXPECT_NE(raid.monsterInfo, "") << raid.id;
            registry().setshow_window("CNewMonster", PreviewRequest{&raid, mode});
            look("CNewMonster", numberText(raid.id));
            registry().hide_window("CNewMonster");
        }
    }
}

TEST_P(LanguageTour, Rewards) {
    launchToMenu({{"day", 2}});
    for (const char* window : {"CDLPrompt", "CRW", "mFree", "CSCPrompt"}) lookAtPopUp(window);
    for (const LostConfig& offer : data().data_lostConfigs) {
        registry().setshow_window("CWQPrompt", offer.id);
        look("CWQPrompt", numberText(offer.id));
        registry().hide_window("CWQPrompt");
    }
    for (int level = 2; level <= data().data_levelConfigs.size(); ++level) {
        set("level", level);
        registry().show_window("CSJPrompt");
        wait(0.5);
        level == 4 || level == 20 ? look("CSJPrompt", numberText(level)) : measure("CSJPrompt");
        registry().hide_window("CSJPrompt");
    }

    launchVeteran();
    for (int mission = 1; mission <= data().data_missionConfigs.size(); ++mission) {
        // The progress is filled in before CRW opens, so that its rows come up as done.
        context().progress.setDayTask(mission, 500);
    }
    open("CRW");
    look("CRW", "done");
    for (const MissionConfig& mission : data().data_missionConfigs) {
        // The first row stands in for all: every mission's texts are tried in its one label.
        for (const std::string& task : mission.info) measureWith("CRW", "Row1/Label_1", task);
    }
    open("CJAchievement");
    look("CJAchievement", "record");
    tap("CJAchievement", "CheckBox_01");
    look("CJAchievement", "list");
}

TEST_P(LanguageTour, Weapons) {
    for (const bool veteran : {false, true}) {
        veteran ? launchVeteran({{"Cooling", "0,80,0,0,0,0,0,0,0,0,0,0,0,0,0"}}) : launchToMenu();
        open("CWq");
        for (const GunConfig& gun : data().data_gunConfigs) {
            registry().find_window<GunDisplay>("CWq")->setShowId(gun.id);
            const bool sample = gun.id <= 2 || gun.id == 15;
            sample ? look("CWq", (veteran ? "owned" : "locked") + numberText(gun.id)) : measure("CWq");
        }
    }
    // The loops end with the veteran and the table's last weapon on show, whose entry in Cooling
    // is 0, hence the prompt for a cool weapon.
    lookAtPrompt("cool", "CWq", "Repair");
    tap("CWq", "Equip");
    look("CWq", "slots");

    // Now the first weapon's entry in Cooling is 80, so Repair raises another prompt, and sendLock
    // lacks the 2 that launchVeteran gives, so the second slot is still locked.
    launchVeteran({{"sendLock", "1"}, {"Cooling", "80,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}});
    open("CWq");
    lookAtPrompt("cooling", "CWq", "Repair");
    registry().find_window<GunDisplay>("CWq")->setShowId(3);
    tap("CWq", "Equip");
    look("CWq", "slotLocked");
    lookAtPrompt("slot", "CWq", "EquipPanel/Slot2/Choose");
}

TEST_P(LanguageTour, Loadout) {
    launchToMenu();
    choose(RaidMode::Story, 1);
    open("CGetready");
    look("CGetready", "new");
    lookAtPrompt("unarmed", "CGetready", "ImageView_bg/Button_01");
    lookAtPrompt("noSpare", "CGetready", "Button_31");

    launchVeteran();
    // launchVeteran has started the game anew, so the raid must be chosen again.
    choose(RaidMode::Story, 1);
    open("CGetready");
    look("CGetready", "veteran");
    lookAtPrompt("armor", "CGetready", "ImageView_bg/ImageView_02/Button_01");
    lookAtPrompt("repair", "CGetready", "ImageView_bg/ImageView_02/Button_02");
    lookAtPrompt("pack", "CGetready", "ImageView_bg/ImageView_03/ImageView_01/Button_01");
    tap("CGetready", "Button_31");
    look("CGetready", "picker");
}

TEST_P(LanguageTour, Mercenaries) {
    for (const int level : {1, 5, 20}) {
        level == 20 ? launchVeteran() : launchToMenu({{"level", level}});
        open("Mercenary");
        for (const PartnerConfig& mercenary : data().data_partnerConfigs) {
            look("Mercenary", numberText(level) + "-" + numberText(mercenary.id));
            // Pulls the next mercenary's card into the middle. The wait in look then lets it
            // settle, and isReceding leaves out the cards at its sides.
            drag({800, 350}, {350, 350});
        }
    }
}

TEST_P(LanguageTour, ShopAndLottery) {
    for (const bool veteran : {false, true}) {
        veteran ? launchVeteran() : launchToMenu();
        open("CShop");
        for (const std::string tab : {"Tab1", "Tab2", "Tab3", "Tab4"}) {
            tap("CShop", tab);
            veteran ? measure("CShop") : look("CShop", tab);
        }
    }
    for (const Currency currency : {Currency::Dollars, Currency::Gold}) {
        context().ledger.buyMoney(currency);
        lookAtPrompt(currency == Currency::Gold ? "gold" : "dollars");
    }

    // Shows the message directly, with no purchase made. A toast counts as a prompt, so the same
    // helper waits for it and closes it.
    context().diale.setDiaDig(Dialage::kToast, {context().strings.text(kPurchaseFailedText)});
    lookAtPrompt("failed");

    context().user.setluckmout(2, 0);
    open("Lottery");
    look("Lottery");
}

TEST_P(LanguageTour, Tutorial) {
    launchToMenu();
    for (const NewHandConfig& step : data().data_newHandConfigs) {
        for (int page = 0; page < step.area.size(); ++page) {
            set("GuideId", step.id);
            set("GuideIdIndex", page);
            // The request carries the step but not its page, so GuideId and GuideIdIndex must be
            // set before the window opens.
            registry().setshow_window("guide", &step);
            page == 1 || step.id == 1 ? look("guide", numberText(step.id)) : measure("guide");
        }
    }
}

TEST_P(LanguageTour, Fight) {
    for (const int raidId : {3, 1006, kEndlessRaidId}) {
        launchVeteran({{"Cooling", "100,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}, {"bulletNum", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}});
        enterRaid(*this, raidId);
        look("CGame", numberText(raidId), 2);
    }

    // With no medkits, grenades or gold, the two buttons tapped below raise their prompts.
    launchVeteran({{"kit", 0}, {"Grenade", 0}, {"Gold", 0}});
    enterRaid(*this, 2);
    auto& hud = *registry().find_window<DlgGame>("CGame");
    context().battle.manager.gamePusefun();
    hud.setCombo(80, 100, 50);
    look("CGame", "streak");
    hud.WarningEff();
    look("CGame", "warning", 1.5);
    lookAtPrompt("medkits", "CGame", "Button_Medical");
    lookAtPrompt("grenades", "CGame", "Button_grenade");
    // Asks the question without a death in battle. The callbacks are empty, so neither answer
    // changes the fight.
    hud.isResurgence([] {}, [] {});
    lookAtPrompt("revive");
    lookAtPopUp("CPause");
    for (const EndLetters letters : {EndLetters::Win, EndLetters::Loss}) {
        bool spelt = false;
        hud.gameEndrunAction(letters, [&] { spelt = true; });
        // until returns the steps it took: two seconds at 60 steps a second make 120, with one
        // step of leeway. A longer word must therefore spell its letters faster.
        EXPECT_NEAR(until([&] { return spelt; }), 120, 1) << "a word of any length is spelt in two seconds";
        look("CGame", letters == EndLetters::Win ? "won" : "lost", 0);
        std::string word;
        for (const NodePtr& letter : node("CGame", "Panel_Table").children()) {
            // Each letter is a label of its own, so joining the panel's children in order must
            // give back the whole word.
            word += dynamic_cast<const Label&>(*letter).text();
        }
        EXPECT_EQ(word, context().strings.text(letters == EndLetters::Win ? kWinText : kLossText));
    }
}

TEST_P(LanguageTour, Results) {
    launchVeteran({{"Lock", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"}});
    BattleStatistics fight{.shots = 1234, .hits = 1100, .headshots = 1000, .bestCombo = 120, .kills = 72};
    const auto settle = [&](RaidMode mode, int raidId, Outcome outcome) {
        fight.outcome = outcome;
        fight.health = outcome == Outcome::Won ? 100 : 0;
        choose(mode, raidId);
        // The raid and the fight's figures have to be in place before the window opens, as open
        // passes it no record. The button's appearance then marks the end of its count.
        context().progress.Initers(fight);
        open("CSettlement");
        until([this] { return node("CSettlement", "Button_01").isVisible(); });
        wait(0.8);
    };
    settle(RaidMode::Story, 3, Outcome::Lost);
    look("CSettlement", "lost");
    settle(RaidMode::Endless, kEndlessRaidId, Outcome::Lost);
    look("CSettlement", "endless");

    // Every item drops once, four to a fight.
    fight.dollars = 12345;
    for (const ItemConfig& item : data().data_itemConfigs) {
        if (!item.iconPng.empty()) fight.drops.push_back({item.id, 12});
        // Goes on collecting until four drops are there. Items without an icon are never added, so
        // a group may span more than four items.
        if (fight.drops.size() < 4) continue;
        settle(RaidMode::Story, 149, Outcome::Won);
        // Only an item that completes a group of four gets this far, so the sample must be one of
        // those.
        item.id == 8 ? look("CSettlement", "won") : measure("CSettlement");
        fight.drops.clear();
    }
    lookAtPopUp("CShare");
}

TEST_P(LanguageTour, SideGame) {
    launchToMenu({{"TileDiamonds", 0}});
    open("mainUI");
    look("mainUI");
    tap("mainUI", "Fresh/New");
    look("Game", "banner");
    // The same window again, six seconds later, when the banner has made way for the board.
    look("Game", "board", 6);
    for (const std::string advice : {"bombArmed", "paintArmed", "tip2", "tip3"}) {
        measureWith("Game", "Advice", context().strings.named("tiles." + advice));
    }
    for (const char* window : {"mbad", "mPlayBuy"}) lookAtPopUp(window);
    // Leaving a board that has been started is what gives mainUI the saved state measured last.
    tap("Game", "Leave");
    until("Menu");
    open("mainUI");
    look("mainUI", "saved");
}

// Runs every test above once for each entry of Text_Language, with countryOf naming the runs, so a
// new language joins the tour by being added to that table.
INSTANTIATE_TEST_SUITE_P(Nine, LanguageTour, testing::ValuesIn(Text_Language), countryOf);

}  // namespace
}  // namespace mg
