/*
 * Keeps the active tab's box unselected and the others selected, by setting the whole group on
 * each change.
 */
#include "ui/CheckBox.h"

#include "engine/widgets/CheckButton.h"

namespace mg {

void CheckBox::setMode(int tab, const TabHandler& handler) {
    int number = 0;
    // With three boxes and tab 2, boxes 1 and 3 become selected.
    for (CheckButton* box : tableObj) box->setSelected(++number != tab);
    if (handler) handler(tab);
}

bool CheckBox::RadioButtons(const TabHandler& handler) {
    if (GetLongs() < 2) return false;
    int number = 0;
    for (CheckButton* box : tableObj) {
        // Each box keeps its own number, so a box added after this call gets no handler.
        box->onChange([this, tab = ++number, handler](bool) { setMode(tab, handler); });
    }
    return true;
}

}  // namespace mg
