#pragma once

#include "engine/base/Color.h"

namespace mg {

/// The roles that typefaces play. `Display` is condensed capitals.
enum class Face { Display, Body, Bold };

enum class TextAlign { Left, Center, Right };

/// How text looks: the contents of a ".fnt" file. The defaults are those of a system font.
struct TextStyle {
    Face face = Face::Body;
    double size = 20;  ///< The em size.
    Color top;         ///< The fill blends from this at the capitals' top to `bottom` at the baseline.
    Color bottom;
    double outline = 0;
    Color outlineColor = kBlack;
};

}  // namespace mg
