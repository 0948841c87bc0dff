#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

/// One installed outline face. It measures in ems, without hinting, so that a text has the same size at every
/// resolution, and it rasterises single glyphs at any size.
class Typeface final {
public:
    struct ShapedGlyph {
        unsigned id = 0;
        std::size_t character = 0;  ///< Its place in the text.
        double advance = 0;         ///< Ems, kerning included.
    };
    /// How much of each pixel a shape covers, in rows from the top.
    struct Coverage {
        int left = 0;  ///< Pixels from the pen to the left and the top edge.
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> values;
    };
    /// Lengths are pixels.
    struct RasterRequest {
        unsigned glyph = 0;
        double size = 0;
        double shift = 0;    ///< The pen's distance to the right of a pixel's edge.
        double outline = 0;  ///< Above 0 asks for the band of that width around the glyph instead.
        bool hinted = false;

        auto operator<=>(const RasterRequest&) const = default;
    };

    /// A face that is not installed is an Error.
    Typeface(const std::string& family, const std::string& style);
    ~Typeface();

    bool hasCharacter(char32_t character) const;
    std::vector<ShapedGlyph> shape(std::u32string_view text) const;
    Coverage rasterise(const RasterRequest& request) const;

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
};

}  // namespace mg
