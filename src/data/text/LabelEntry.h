#pragma once

#include <string>

namespace mg {

/// What a label key shows in one language.
struct LabelEntry {
    std::string font;    ///< From the language's folder, with a leading "/". Empty keeps the label's font.
    std::string text;    ///< The whole text, or the part before a value.
    std::string suffix;  ///< The part after a value.
};

}  // namespace mg
