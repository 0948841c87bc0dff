#pragma once

#include "core/WindowNames.h"
#include "screens/Screen.h"
#include "ui/GameUIManager.h"

namespace mg {

/// "CYBPrompt", which nothing shows: the record card's layout with no control wired.
class DlgYBPrompt final : public Screen {
public:
    explicit DlgYBPrompt(ScreenContext& context) : Screen(context, "CUI/game/Share.json", kBlack.withAlpha(100)) {}

    /// Closes the record card, and shows the results once that has run its close.
    void FunButtleClear() const {
        game.windows.hide_window(window_name::kRecordCard,
                                 [&windows = game.windows] { windows.show_window(window_name::kResults); });
    }
};

}  // namespace mg
