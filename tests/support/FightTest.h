#pragma once

#include "battle/Battle.h"
#include "harness/RaidShortcut.h"
#include "screens/fight/DlgGame.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {

/// A test of the whole game that takes place in a fight.
class FightTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// A stored list with an entry for each gun: these for the first guns, and 0 for the rest.
    static std::string perGun(std::vector<int> first) {
        constexpr std::size_t kGuns = 15;
        first.resize(kGuns);
        std::string list;
        for (const int value : first) list += (list.empty() ? "" : ",") + std::to_string(value);
        return list;
    }

    /// Launches for a player who owns guns 1 and 2 and carries the first, with these values over that.
    void launchArmed(const Profile& profile = {}) {
        Profile armed{{"Lock", perGun({1, 1})}, {"bulletNum", perGun({500, 500})}, {"sendLock", "1"}, {"Use", 1}};
        armed.insert(armed.end(), profile.begin(), profile.end());
        launchToMenu(armed);
    }

    void fight(int raidId, const Profile& profile = {}) {
        launchArmed(profile);
        enterRaid(*this, raidId);
    }

    GameFireSence& scene() const { return context().battle.scene; }
    GameSenceManager& manager() const { return context().battle.manager; }
    /// From the map, as a player goes: the first checkpoint's briefing, the loadout and the preview of its monster,
    /// until the fight's HUD has grown to its size.
    void walkIntoTheFirstCheckpoint() {
        tap("Menu", "Checkpoint1");
        until("CTask");
        wait(1);
        tap("CTask", "Accept");
        until("CGetready");
        wait(1);
        tap("CGetready", "ImageView_bg/Button_01");
        until("CNewMonster");
        wait(1);
        tap({10, 10});
        until("CGame");
        until([this] { return hud().view->scaleX() == 1; });
    }

    DlgGame& hud() const { return *context().windows.find_window<DlgGame>("CGame"); }

    void pauseFight() {
        tap("CGame", "Button_pause");
        wait(1);
    }

    void quitFight() {
        pauseFight();
        tap("CPause", "Button_01");
        wait(1);
    }
};

}  // namespace mg
