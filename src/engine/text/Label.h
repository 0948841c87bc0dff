#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace mg {

/// A piece of text. Its content size is that of the text, and is known as soon as the text is set.
///
/// At rest it is rasterised for exactly the pixels that it covers. While its scale changes it borrows from a few
/// fixed sizes, so that an animation does not rasterise it anew for every frame.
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
    Size box() const { return box_; }
    /// Lets wrapping end a line inside a word.
    void setBreaksWords(bool breaks);

    const TextStyle& style() const { return style_; }
    /// Replaces the font by a style made in code.
    void setStyle(const TextStyle& style);

    /// The size asked for, and the size drawn once the text has shrunk into its box.
    double fontSize() const { return fontSize_ > 0 ? fontSize_ : style_.size; }
    double fittedFontSize() const { return layout_.fontSize; }
    int lineCount() const { return layout_.lineCount; }

private:
    Label(const Label&) = default;
    NodePtr cloneSelf() const override { return NodePtr(new Label(*this)); }
    void draw(const Pen& pen) const override;
    void layOut();
    bool hasSettledAt(double pixelScale) const;

    std::string text_;
    TextStyle style_;
    double fontSize_ = 0;
    TextAlign align_ = TextAlign::Left;
    Size box_;
    bool wrap_ = false;
    bool breaksWords_ = false;
    TextLayout layout_;
    mutable double drawnScale_ = 0;
    mutable std::int64_t drawnAt_ = -1;
    mutable std::int64_t settlesAt_ = 0;
};

}  // namespace mg
