/*
 * Gives the side game's windows their shared upkeep. Showing a window runs refresh, which writes
 * the balance and registers onBack with the keypad layer, and refreshVisible repeats this for
 * those in view.
 */
#include "screens/tiles/TileScreen.h"

#include <fmt/format.h>

#include "core/GameWorld.h"
#include "core/WindowNames.h"
#include "data/text/Strings.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "profile/UserManager.h"
#include "ui/GameUIManager.h"

namespace mg {

void TileScreen::show() {
    Screen::show();
    refresh();
}

void TileScreen::updataDiamonds() const {
    showNumber("Diamonds/Value", game.user.GetintOneceDataFKey());
}

void TileScreen::showCaption(std::string_view path, const std::string& key, int number) const {
    // The caption is looked up at run time, hence fmt::runtime. One without a gap ignores the
    // number.
    widget<Label>(path).setText(fmt::format(fmt::runtime(game.strings.named("tiles." + key)), number));
}

void TileScreen::showNumber(std::string_view path, std::int64_t number) const {
    widget<Label>(path).setText(numberText(number));
}

void TileScreen::refreshVisible() const {
    for (const std::string& name : game.windows.get_all_inshow()) {
        // Names for which no TileScreen is found are passed over.
        if (auto* window = game.windows.find_window<TileScreen>(name)) window->refresh();
    }
}

void TileScreen::openShop() const {
    game.windows.show_window(window_name::kDiamondShop);
}

void TileScreen::refresh() {
    updataDiamonds();
    game.world.game_KeypadMainLayer.addKeypadMainLayer(*view, [this] { onBack(); });
}

}  // namespace mg
