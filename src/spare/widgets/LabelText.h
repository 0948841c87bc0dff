#pragma once

#include "engine/text/Label.h"
#include "spare/widgets/AbstractNode.h"
#include "spare/widgets/LanguageWatch.h"

namespace mg {

/// Keeps a label's text in the current language. Its first `onEnter` reads the text in any case.
class LabelText final : public AbstractNode {
public:
    LabelText(const Strings& strings, Label& label, const std::string& text)
        : AbstractNode(label.shared_from_this()), outlineLabel(label), content_(strings) {
        content_.forget();
        setString(text);
    }

    void setString(const std::string& text) const { outlineLabel.setText(text); }
    void setContentID(std::string key) { content_.key = std::move(key); }
    void resetlanguage() const { setString(content_.text()); }
    /// For the window to call when it shows.
    void onEnter() {
        if (content_.hasChanged()) resetlanguage();
    }

private:
    Label& outlineLabel;
    LanguageWatch content_;
};

}  // namespace mg
