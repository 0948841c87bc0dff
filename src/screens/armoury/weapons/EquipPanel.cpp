#include "screens/armoury/weapons/EquipPanel.h"

#include <array>

#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "screens/armoury/GunSlots.h"
#include "ui/Dialage.h"
#include "ui/MyText.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr int kChangeText = 2303;
constexpr double kSlideSeconds = 0.1;

Vec2 placeOfSheet(bool inView) {
    return {0, inView ? 0.0 : -650.0};
}

}  // namespace

EquipPanel::EquipPanel(UiContext& ui, Node& root)
    : ui_(ui),
      root_(root),
      sheet_(root.get("Sheet")),
      first_(ui, root.get<ImageView>("Slot1/Frame"), 1),
      second_(ui, root.get<ImageView>("Slot2/Frame"), GunSlots::kSecond) {
    setCaption(ui.strings, root.get<Label>("TitlePlate/Title"), "当前枪械");
    setCaption(ui.strings, root.get<Label>("Slot1/Choose/Caption"), "更换");
    setCaption(ui.strings, root.get<Label>("Slot2/Choose/Caption"), "解锁");
    // The prompt for the second slot is smaller than the sheet: the sheet's close button would peek out beside it,
    // and its two slot buttons under the prompt's own, as if they were the prompt's.
    root.every(0,
               [this, controls = std::array{&root.get("Close"), &root.get("Slot1/Choose"), &root.get("Slot2/Choose")}] {
                   for (Node* control : controls) control->setVisible(!ui_.diale.isShown());
               });
}

void EquipPanel::setEquireiInfo() const {
    first_.refresh();
    second_.refresh();
    if (GunSlots(ui_).isOpen(GunSlots::kSecond)) {
        root_.get<Label>("Slot2/Choose/Caption").setText(ui_.strings.text(kChangeText));
    }
}

void EquipPanel::slide(bool intoView) {
    inView_ = intoView;
    root_.setVisible(true);
    sheet_.stopAllActions();
    sheet_.runAction(
        act::sequence(act::moveTo(kSlideSeconds, placeOfSheet(intoView)), act::call([this] { settle(); })));
}

bool EquipPanel::sliding() const {
    return sheet_.hasActions();
}

void EquipPanel::settle() const {
    sheet_.stopAllActions();
    sheet_.setPosition(placeOfSheet(inView_));
    root_.setVisible(inView_);
}

}  // namespace mg
