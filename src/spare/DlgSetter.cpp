/*
 * Builds a settings window whose close button leads back to the menu, and whose switches refuse
 * change once `InitChek` has run.
 */
#include "spare/DlgSetter.h"

#include "core/WindowNames.h"
#include "engine/widgets/CheckButton.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {

DlgSetter::DlgSetter(ScreenContext& context) : Screen(context, "CUI/game/Setter.json") {
    button("Close", [this] { FunButtleClear(); });
    bindText("MusicCaption", "音乐");
    bindText("SoundCaption", "声音");
}

void DlgSetter::InitChek() const {
    for (const char* name : {"Music", "Sound"}) {
        CheckButton& box = widget<CheckButton>(name);
        box.setSelected(false);
        // The handler receives the new state and sets its opposite: a tap that selects passes
        // true, and the box is cleared again.
        box.onChange([&box](bool selected) { box.setSelected(!selected); });
    }
}

void DlgSetter::FunButtleClear() const {
    game.windows.hide_window(kName);
    game.windows.show_window(window_name::kMenu);
}

}  // namespace mg
