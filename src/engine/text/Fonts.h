#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/GlyphCache.h"
#include "engine/text/TextStyle.h"

namespace mg {

class AssetFolder;

/// The installed typefaces and the text styles that name them. Each is opened when it is first needed.
class Fonts final {
public:
    explicit Fonts(const AssetFolder& assets) : assets_(assets) {}

    /// Chooses the regional forms of Chinese characters for the texts set from now on: traditional for "zh-TW",
    /// simplified for any other "zh", else Japanese, whose quotation marks have the width that Latin texts need.
    void setLanguage(std::string_view tag);

    /// An Error that names the first of our typefaces that is not installed.
    void requireTypefaces();

    /// The style in a ".fnt" file. Any other name is that of a system font, and gives the plain body style.
    const TextStyle& style(const std::string& font);

    /// The face's own typeface.
    const Typeface& typeface(Face face);
    /// The typeface that draws a character: the face's own, or the regional one when that lacks it.
    const Typeface& typefaceFor(Face face, char32_t character);
    /// Whether the character can be drawn, by the face or its fallback.
    bool hasCharacter(Face face, char32_t character) { return typefaceFor(face, character).hasCharacter(character); }

    GlyphCache& glyphs() { return glyphs_; }

private:
    enum class Region { Simplified, Traditional, Japanese };

    const AssetFolder& assets_;
    Region region_ = Region::Japanese;
    std::map<std::pair<Face, Region>, std::unique_ptr<Typeface>> typefaces_;
    std::map<std::string, TextStyle> styles_;
    GlyphCache glyphs_;
};

}  // namespace mg
