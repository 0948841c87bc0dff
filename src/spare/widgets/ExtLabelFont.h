#pragma once

#include "engine/text/Label.h"
#include "spare/widgets/AbstractNode.h"
#include "spare/widgets/LanguageWatch.h"

namespace mg {

/// Keeps a label's text and its font in the current language.
class ExtLabelFont final : public AbstractNode {
public:
    /// An empty font keeps the label's.
    ExtLabelFont(const Strings& strings, Label& label, const std::string& text, const std::string& font)
        : AbstractNode(label.shared_from_this()), LabelFont(label), content_(strings) {
        show(text, font);
    }

    void setText(const std::string& text) const { LabelFont.setText(text); }
    void setAlignment(TextAlign align) const { LabelFont.setAlign(align); }
    /// Breaks the lines at this width.
    void setWidth(double width) const { LabelFont.setBox({width, 0}, true); }
    void setLineBreakWithoutSpace(bool breaks) const { LabelFont.setBreaksWords(breaks); }
    void setScale(double scale) const { LabelFont.setScale(scale); }
    void setScaleX(double scale) const { LabelFont.setScaleX(scale); }
    void setScaleY(double scale) const { LabelFont.setScaleY(scale); }

    void setContentID(std::string key) { content_.key = std::move(key); }
    void resetlanguage() const { show(content_.text(), content_.font()); }
    /// For the window to call when it shows.
    void onEnter() {
        if (content_.hasChanged()) resetlanguage();
    }

private:
    void show(const std::string& text, const std::string& font) const {
        if (!font.empty()) LabelFont.setFont(font);
        setText(text);
    }

    Label& LabelFont;
    LanguageWatch content_;
};

}  // namespace mg
