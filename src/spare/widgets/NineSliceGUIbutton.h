#pragma once

#include "engine/base/Geometry.h"
#include "spare/widgets/ActivityButton.h"
#include "spare/widgets/LanguageWatch.h"

namespace mg {

class GameWorld;
class Label;
class Node;
struct UiContext;

/// A layout's button that stretches to fit its title, and carries a number badge. It sounds while the older
/// settings' effects flag is on.
class NineSliceGUIbutton final : public ActivityButton {
public:
    struct Look {
        std::string font;
        std::string title;
        std::string sound;  ///< A file in "sounds/"; empty for none.
    };

    NineSliceGUIbutton(UiContext& ui, Button& wrapped, std::function<void()> onClick, const Look& look,
                       ActionMaker pressAction = {}, ActionMaker showAction = {});

    void setVisible(bool visible) const;
    /// Shows the number, at most 99, in the badge, which is hidden unless the number is above 0.
    void setNUM(int number) const;
    /// Also dims the button while it is disabled.
    void setTouchEnabled(bool enabled) const;
    /// A size that holds whatever the title.
    void setButtonSize(Size size);

    /// The label key from which the title is read again after a change of language.
    void setTitileID(std::string key) { content_.key = std::move(key); }
    void resetlanguage();
    void onEnter() override;

private:
    void onPress() override;
    const char* kind() const override { return "NineSliceGUIbutton"; }
    /// A title taller than `mostHeight` makes the button taller too.
    void fitTitle(double mostHeight) const;
    void resize(Size size) const;

    GameWorld& world_;
    LanguageWatch content_;
    std::string sound;
    Size ContentSize;  ///< The size that the button had before.
    bool sizeIsFixed_ = false;
    Label& title;
    Node& numBg;
    Label& num;
};

}  // namespace mg
