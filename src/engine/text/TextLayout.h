#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/TextStyle.h"

namespace mg {

class Fonts;
class Typeface;

/// A text broken into lines, with every glyph in its place. The capitals stand in the middle of their line, so a
/// caption that is centred on a button looks centred.
struct TextLayout {
    struct Format {
        Face face = Face::Body;
        double fontSize = 0;
        TextAlign align = TextAlign::Left;
        Size box;  ///< The text shrinks until it fits; 0 is no limit.
        bool wrap = false;
        bool breaksWords = false;  ///< Whether wrapping may end a line inside a word.
    };
    struct Glyph {
        const Typeface* typeface = nullptr;
        unsigned id = 0;
        Vec2 pen;  ///< On its baseline, from the text's lower left corner.
        double fontSize = 0;
    };

    static TextLayout of(Fonts& fonts, std::string_view text, const Format& format);

    std::vector<Glyph> glyphs;
    Size size;
    double fontSize = 0;  ///< After shrinking.
    int lineCount = 0;
};

/// The height of capitals in ems, which is near enough the same in all our faces.
inline constexpr double kCapitalHeight = 0.715;

}  // namespace mg
