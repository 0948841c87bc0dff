/*
 * Opens the side game with a choice between a new game and the saved one. Each showing reads the
 * profile again and picks one of two button groups: "Fresh" without a save, "Saved" with one.
 * Either way play swaps this window for the play window and starts the game there.
 */
#include "screens/tiles/DlgTileStart.h"

#include "core/WindowNames.h"
#include "profile/UserManager.h"
#include "screens/tiles/DlgTilePlay.h"
#include "ui/GameUIManager.h"

namespace mg {

DlgTileStart::DlgTileStart(ScreenContext& context) : TileScreen(context, "CUI/tiles/Start.json") {
    button("Fresh/New", [this] { play(false); });
    button("Saved/New", [this] { play(false); });
    button("Saved/Resume", [this] { play(true); });
    button("Diamonds/Add", [this] { openShop(); });
    button("Back", [this] { onBack(); });
}

void DlgTileStart::show() {
    TileScreen::show();
    showCaption("Title", "title");
    showCaption("Rules", "rules");
    showCaption("BestCaption", "best");
    showNumber("Best", game.user.getHighestScore());
    showCaption("Fresh/New/Caption", "new");
    showCaption("Saved/New/Caption", "new");

    const std::optional<SavedTileGame> saved = game.user.getLastGameData();
    widget("Fresh").setVisible(!saved);
    widget("Saved").setVisible(saved.has_value());
    // The level is read from the save, so this caption is set only when there is one.
    if (saved) showCaption("Saved/Resume/Caption", "resume", saved->levels);
}

void DlgTileStart::onBack() {
    game.windows.hide_window(window_name::kTileStart);
    game.windows.show_window(window_name::kMenu);
}

void DlgTileStart::play(bool resume) {
    game.windows.hide_window(window_name::kTileStart);
    // The play window is shown first, so that the lookup can find it and the game starts on an
    // open window.
    game.windows.show_window(window_name::kTilePlay);
    auto* window = game.windows.find_window<DlgTilePlay>(window_name::kTilePlay);
    if (resume) return window->resumeGame();
    window->startGame();
}

}  // namespace mg
