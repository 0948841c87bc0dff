#pragma once

#include <string>

#include "engine/widgets/Widget.h"

namespace mg {

enum class TextAlign { Left, Center, Right };

/// A piece of text. Its content size is that of the text, and is known as soon as the text is set.
class Label final : public Widget {
public:
    /// `font` is a ".fnt" path or the name of a system font, all of which are our body face. A `fontSize` of 0
    /// takes the font's own.
    explicit Label(Engine& engine, std::string text = {}, const std::string& font = {}, double fontSize = 0);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setFont(const std::string& font);
    /// Holds over the size of this and any later font.
    void setFontSize(double size);
    /// How the lines stand to each other.
    void setAlign(TextAlign align);
    /// The text shrinks until it fits the box; 0 is no limit. With `wrap` it first breaks at the box's width.
    void setBox(Size box, bool wrap);

private:
    Label(const Label&) = default;
    NodePtr cloneSelf() const override { return NodePtr(new Label(*this)); }

    std::string text_;
};

}  // namespace mg
