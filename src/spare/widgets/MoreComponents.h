/*
 * Offers one function for each way to make an older widget, and returns the widget in a
 * `unique_ptr`. The caller must keep that pointer as long as the widget is to work, because a
 * widget that ends takes its touch handlers with it. Widgets made from a key follow the language
 * only if their `onEnter` is called at each show.
 */
#pragma once

#include "spare/widgets/ExtLabelFont.h"
#include "spare/widgets/ExtNineSlice.h"
#include "spare/widgets/ExtOutlineLabel.h"
#include "spare/widgets/ExtSimpleButton.h"
#include "spare/widgets/LabelText.h"
#include "spare/widgets/NineSliceGUIbutton.h"
#include "spare/widgets/ScrollBar.h"
#include "spare/widgets/tabBtn.h"

/// The factories of the older widgets, which no screen uses. A `key` is a label key.
namespace mg::ComponentUtil {

/// A red button and a stretching frame, both from the sheet "common".
std::unique_ptr<ExtSimpleButton> createFastRed1(UiContext& ui);
// Starts at the frame's own size; `setContentSize` stretches it.
std::unique_ptr<ExtNineSlice> createNineSlice1(UiContext& ui);

std::unique_ptr<ExtOutlineLabel> CreateOutlineLabel(UiContext& ui, const std::string& text, const std::string& font,
                                                    double size, Color color = kBlack);
// `normal` must name a picture, as it sets the button's size. Either of the others may be empty.
std::unique_ptr<ExtPictureItem> createPictureItem(UiContext& ui, const std::string& normal, const std::string& selected,
                                                  const std::string& disabled = {});
std::unique_ptr<ExtPictureItem> createPictureItemWithFrame(UiContext& ui, const MenuItem::Looks& looks);
std::unique_ptr<tabBtn> createTabBtn(UiContext& ui, const std::string& normal, const std::string& selected,
                                     const std::vector<std::string>& titles);
// With an empty `onClick` the button's touches stay as they were, so `pressAction` never runs;
// `showAction` still does.
std::unique_ptr<NineSliceGUIbutton> createNineSliceGUIbutton(UiContext& ui, Button& button,
                                                             std::function<void()> onClick, const std::string& key,
                                                             ActivityButton::ActionMaker pressAction = {},
                                                             ActivityButton::ActionMaker showAction = {});
// Sets both the text and the font of the label, now and after each change of language.
std::unique_ptr<ExtLabelFont> CreateBitmapLabel(UiContext& ui, Label& label, const std::string& key);
std::unique_ptr<LabelText> CreateLabelText(UiContext& ui, Label& label, const std::string& key);
std::unique_ptr<ScrollBar> createScrollBar(ScrollView& scrolled);

}  // namespace mg::ComponentUtil
