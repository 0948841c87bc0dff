/*
 * Builds the older widgets from the parts of a `UiContext` and gives the caller sole ownership of
 * each. Some widgets get a new node, which the caller must still add to the scene; others take
 * over a button or label that exists. Where a key is given, its text is read once for the first
 * showing, and the key is then handed to the widget for later changes of language.
 */
#include "spare/widgets/MoreComponents.h"

#include "ui/UiContext.h"

namespace mg::ComponentUtil {
namespace {

constexpr const char* kSheet = "common";
// The frames' keys in the sheet, counting on from 10, so the plate is 13. A new name put in
// between would shift those after it.
enum Frame { RedButton = 10, RedButtonPressed, DisabledButton, Plate };

// Gives a watch for reading a key's text and font on the spot. The widgets keep watches of their
// own, so this one may be dropped afterwards.
LanguageWatch contentOf(const UiContext& ui, const std::string& key) {
    LanguageWatch content(ui.strings);
    content.key = key;
    return content;
}

}  // namespace

std::unique_ptr<ExtSimpleButton> createFastRed1(UiContext& ui) {
    return std::make_unique<ExtSimpleButton>(ui.engine, kSheet, RedButton, RedButtonPressed, DisabledButton);
}

std::unique_ptr<ExtNineSlice> createNineSlice1(UiContext& ui) {
    // The middle is 41 by 41 and starts 10 in from the left and the top. The right and bottom
    // borders are whatever the frame has beyond 51.
    return std::make_unique<ExtNineSlice>(ui.engine, kSheet, Plate, Rect{10, 10, 41, 41});
}

std::unique_ptr<ExtOutlineLabel> CreateOutlineLabel(UiContext& ui, const std::string& text, const std::string& font,
                                                    double size, Color color) {
    return std::make_unique<ExtOutlineLabel>(ui.engine, text, font, size, color);
}

std::unique_ptr<ExtPictureItem> createPictureItem(UiContext& ui, const std::string& normal, const std::string& selected,
                                                  const std::string& disabled) {
    return std::make_unique<ExtPictureItem>(ui.world, normal, selected, disabled);
}

std::unique_ptr<ExtPictureItem> createPictureItemWithFrame(UiContext& ui, const MenuItem::Looks& looks) {
    // The normal look must not be null, since the button takes its engine and its size from it.
    return std::make_unique<ExtPictureItem>(ui.world, looks);
}

std::unique_ptr<tabBtn> createTabBtn(UiContext& ui, const std::string& normal, const std::string& selected,
                                     const std::vector<std::string>& titles) {
    return std::make_unique<tabBtn>(ui.world, normal, selected, titles);
}

std::unique_ptr<NineSliceGUIbutton> createNineSliceGUIbutton(UiContext& ui, Button& button,
                                                             std::function<void()> onClick, const std::string& key,
                                                             ActivityButton::ActionMaker pressAction,
                                                             ActivityButton::ActionMaker showAction) {
    const LanguageWatch content = contentOf(ui, key);
    auto made = std::make_unique<NineSliceGUIbutton>(ui, button, std::move(onClick),
                                                     NineSliceGUIbutton::Look{content.font(), content.text()},
                                                     std::move(pressAction), std::move(showAction));
    made->setTitileID(key);
    return made;
}

std::unique_ptr<ExtLabelFont> CreateBitmapLabel(UiContext& ui, Label& label, const std::string& key) {
    const LanguageWatch content = contentOf(ui, key);
    // The font is empty when the entry names none, and the label then keeps its own.
    auto made = std::make_unique<ExtLabelFont>(ui.strings, label, content.text(), content.font());
    // Without a key the widget never sees a change of language and would keep its first text.
    made->setContentID(key);
    return made;
}

std::unique_ptr<LabelText> CreateLabelText(UiContext& ui, Label& label, const std::string& key) {
    // This text shows only until the first `onEnter`, which reads it again. The font is not
    // touched.
    auto made = std::make_unique<LabelText>(ui.strings, label, contentOf(ui, key).text());
    made->setContentID(key);
    return made;
}

std::unique_ptr<ScrollBar> createScrollBar(ScrollView& scrolled) {
    return std::make_unique<ScrollBar>(scrolled);
}

}  // namespace mg::ComponentUtil
