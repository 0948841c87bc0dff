/*
 * Fits a lesson's text into its label by trial: each candidate text and box is set on the label
 * itself, which is then asked for its line count and fitted font size. A sentence a line is tried
 * first; failing that, a width is searched for the whole text. Every trial overwrites the label's
 * state, so the accepted text and box must be set last.
 */
#include "screens/tutorial/LessonText.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/text/Label.h"

namespace mg {

LessonText::LessonText(Label& label, Size box, double widestSentence)
    : label_(label), box_(box), widest_(widestSentence) {}

std::vector<std::string> LessonText::sentencesOf(const std::string& text) {
    std::vector<std::string> sentences;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // An ASCII mark needs a space after it, so "3.5" stays whole, while a full-width mark
        // splits before whatever follows.
        std::size_t end = std::string::npos;
        if (std::string_view(".!?").find(text[at]) != std::string_view::npos && at + 1 < text.size() &&
            text[at + 1] == ' ')
            end = at + 1;
        for (const std::string_view mark : {"。", "！", "？"}) {
            if (text.compare(at, mark.size(), mark) == 0 && at + mark.size() < text.size()) end = at + mark.size();
        }
        if (end == std::string::npos) continue;
        sentences.push_back(text.substr(start, end - start));
        start = end;
        while (start < text.size() && text[start] == ' ') ++start;
        // The loop's increment brings the scan back to the new sentence's first byte.
        at = start - 1;
    }
    sentences.push_back(text.substr(start));
    return sentences;
}

bool LessonText::fitsIn(Size box, int lines) {
    label_.setBox(box, true);
    // A fitted size below the label's own means that the text was shrunk, which counts as not
    // fitting.
    return label_.lineCount() <= lines && label_.fittedFontSize() >= label_.fontSize();
}

bool LessonText::setSentenceALine(const std::vector<std::string>& sentences) {
    const Size wide{widest_, box_.height};
    const bool eachFits = sentences.size() > 1 && std::ranges::all_of(sentences, [&](const std::string& sentence) {
                              label_.setText(sentence);
                              return fitsIn(wide, 1);
                          });
    std::string lines;
    for (const std::string& sentence : sentences) lines += (lines.empty() ? "" : "\n") + sentence;
    label_.setText(lines);
    return eachFits && fitsIn(wide, static_cast<int>(sentences.size()));
}

double LessonText::set(const std::string& text) {
    if (setSentenceALine(sentencesOf(text))) return label_.contentSize().width;

    // Otherwise the narrowest width that needs no more lines than the box, or than the widest box where the text
    // would shrink in the box, or where it saves a third line: a line fewer reads better than a word alone on one.
    label_.setText(text);
    const bool fitsBox = fitsIn(box_, std::numeric_limits<int>::max());
    const int boxLines = label_.lineCount();
    label_.setBox({widest_, box_.height}, true);
    // Three lines that become two justify the widest box; two that become one do not.
    const bool savesALine = boxLines > 2 && label_.lineCount() < boxLines;
    const double widest = fitsBox && !savesALine ? box_.width : widest_;
    label_.setBox({widest, box_.height}, true);
    const int count = label_.lineCount();
    double fits = widest;
    double tooNarrow = 0;
    // Halves the interval until it is at most 1 wide; `fits` only takes widths that passed.
    while (count > 1 && fits - tooNarrow > 1) {
        const double width = (fits + tooNarrow) / 2;
        (fitsIn({width, box_.height}, count) ? fits : tooNarrow) = width;
    }
    // The last width tried may have been too narrow.
    label_.setBox({fits, box_.height}, true);
    return label_.contentSize().width;
}

}  // namespace mg
