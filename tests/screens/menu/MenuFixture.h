#pragma once

#include <string>
#include <vector>

#include "engine/base/NumberText.h"
#include "screens/menu/DlgMenu.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {

/// The menu's tests. A fight is only reported to the menu, as the results window would report it.
class MenuFixture : public GameTest {
protected:
    using GameTest::GameTest;

    DlgMenu& menu() const { return *context().windows.find_window<DlgMenu>("Menu"); }
    bool isShown(const std::string& path) const { return node("Menu", path).isShown(); }

    /// The checkpoints whose buttons show, ascending.
    std::vector<int> shownCheckpoints() const {
        std::vector<int> ids;
        for (int id = 1; id <= kCheckpointCount; ++id) {
            if (isShown("Checkpoint" + numberText(id))) ids.push_back(id);
        }
        return ids;
    }

    void openBriefing(int checkpoint) {
        tap("Menu", "Checkpoint" + numberText(checkpoint));
        wait(0.7);
    }

    /// Accepts the open briefing and ends its fight, up to the results.
    void fight(Outcome outcome) {
        tap("CTask", "Accept");
        context().windows.hide_show_window();
        wait(0.7);
        menu().setWin(outcome);
    }

    /// Shows the menu alone, and lets its map come to rest.
    void returnToMenu() {
        context().windows.hide_show_window();
        context().windows.show_window("Menu");
        if (shows("CWQPrompt")) context().windows.hide_window("CWQPrompt");
        wait(6);
    }

    void win(int checkpoint) {
        openBriefing(checkpoint);
        fight(Outcome::Won);
        returnToMenu();
    }

    void relaunchOnDay(int day) {
        calendar.setDayOfYear(day);
        launch();
        until("Menu");
    }
};

}  // namespace mg
