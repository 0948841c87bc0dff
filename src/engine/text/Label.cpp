/*
 * Keeps a text laid out and paints it. A changed property ends in layOut(), which rebuilds the
 * glyph places and the content size at once, so a draw has nothing to measure. Drawing either
 * queues itself in the pen's list for later or paints through the engine's glyph cache.
 */
#include "engine/text/Label.h"

#include "engine/Engine.h"
#include "engine/draw/Pen.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextPainter.h"

namespace mg {

Label::Label(Engine& engine, std::string text, const std::string& font, double fontSize)
    : Widget(engine), text_(std::move(text)), fontSize_(fontSize) {
    setFont(font);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFont(const std::string& font) {
    setStyle(engine().fonts().style(font));
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    layOut();
}

void Label::setFontSize(double size) {
    fontSize_ = size;
    layOut();
}

void Label::setAlign(TextAlign align) {
    align_ = align;
    layOut();
}

void Label::setBox(Size box, bool wrap) {
    box_ = box;
    wrap_ = wrap;
    layOut();
}

void Label::setBreaksWords(bool breaks) {
    breaksWords_ = breaks;
    layOut();
}

void Label::layOut() {
    layout_ = TextLayout::of(engine().fonts(), text_, {style_.face, fontSize(), align_, box_, wrap_, breaksWords_});
    setContentSize(layout_.size);
}

// A first draw, or one more than 4 steps after the last, sets no delay and may be sharp at once.
// Otherwise a new scale at step 10 moves settlesAt_ to 14, and each further change pushes it on.
bool Label::hasSettledAt(double pixelScale) const {
    constexpr int kStepsToSettle = 4;
    const std::int64_t now = engine().stepCount();
    const bool seenLately = drawnAt_ >= 0 && now - drawnAt_ <= kStepsToSettle;
    if (seenLately && pixelScale != drawnScale_) settlesAt_ = now + kStepsToSettle;
    drawnScale_ = pixelScale;
    drawnAt_ = now;
    return now >= settlesAt_;
}

void Label::draw(const Pen& pen) const {
    if (pen.sharpText != nullptr) {
        // The copy has no queue, or the postponed draw would queue itself again. The lambda holds
        // a bare `this`, so the label must outlive the queue.
        Pen later = pen;
        later.sharpText = nullptr;
        pen.sharpText->push_back([this, later] { draw(later); });
        return;
    }
    const bool settled = hasSettledAt(pixelScaleOf(pen));
    paintText(pen, engine().fonts().glyphs(), layout_, style_, settled);
}

}  // namespace mg
