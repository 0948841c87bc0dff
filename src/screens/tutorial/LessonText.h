#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace mg {

class Label;

/// Sets a lesson's text in its label so that the lines read evenly in every language: a sentence a line where each
/// fits on one, else as few lines as the widest box allows, all of about the same width. The box is where the text
/// may run in the layout; it grows to the right, up to the widest that a sentence may take, for a sentence that would
/// not fit on a line, a text that would have to shrink, or one that would take three lines or more where it could
/// take fewer. Texts without spaces, as Japanese and Chinese are written,
/// break where the label breaks them.
class LessonText final {
public:
    LessonText(Label& label, Size box, double widestSentence);

    /// Sets the text and answers the width that its lines take.
    double set(const std::string& text);

    /// The sentences of a text, each with its closing mark and without the space after it.
    static std::vector<std::string> sentencesOf(const std::string& text);

private:
    /// Whether the text fits the box at its own size in no more lines than given.
    bool fitsIn(Size box, int lines);
    /// Sets each sentence on a line of its own, if each fits on one; answers whether it did.
    bool setSentenceALine(const std::vector<std::string>& sentences);

    Label& label_;
    Size box_;
    double widest_;
};

}  // namespace mg
