#pragma once

#include "engine/text/Label.h"
#include "spare/widgets/AbstractNode.h"

namespace mg {

/// A left-aligned label with a thin black outline. The glyphs carry the outline, so it follows the text.
class ExtOutlineLabel final : public AbstractNode {
public:
    ExtOutlineLabel(Engine& engine, const std::string& text, const std::string& font, double size, Color color)
        : AbstractNode(std::make_shared<Node>(engine)), outlineLabel(view->add<Label>(text, font, size)) {
        TextStyle style = outlineLabel.style();
        style.top = style.bottom = color;
        style.outline = 1;
        style.outlineColor = kBlack;
        outlineLabel.setStyle(style);
    }

    void setString(const std::string& text) const { outlineLabel.setText(text); }

    Label& outlineLabel;
};

}  // namespace mg
