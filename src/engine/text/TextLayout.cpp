#include "engine/text/TextLayout.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <span>

#include "engine/text/Fonts.h"
#include "engine/text/Unicode.h"

namespace mg {
namespace {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();
/// Ideographs fill their em, and would tower over the display face's capitals.
constexpr double kFallbackScale = 0.84;
constexpr double kFallbackRise = 0.035;
constexpr double kShrinkStep = 0.97;
constexpr double kSmallestWrapped = 4;

/// A glyph before it has a place. Lengths are ems.
struct Piece {
    char32_t character = 0;
    const Typeface* typeface = nullptr;
    unsigned glyph = 0;
    double advance = 0;
    bool isFallback = false;
    /// What a soft hyphen adds at the end of a line: it takes no room elsewhere.
    double hyphenAdvance = 0;
};

/// The hyphen of the typeface stands in for a soft hyphen, which is seen only where a line breaks at it.
void shapeSoftHyphen(Piece& piece) {
    const auto hyphen = piece.typeface->shape(U"-");
    if (hyphen.empty()) return;
    piece.glyph = hyphen.front().id;
    piece.hyphenAdvance = hyphen.front().advance * (piece.isFallback ? kFallbackScale : 1);
    piece.advance = 0;
}

/// A range of pieces, and its width in ems.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0;
};

double lineHeight(Face face) {
    return face == Face::Display ? 1.1 : 1.3;
}

std::vector<Piece> shape(Fonts& fonts, std::u32string_view text, Face face) {
    std::vector<Piece> pieces;
    while (!text.empty()) {
        const Typeface& typeface = fonts.typefaceFor(face, text.front());
        const bool isFallback = &typeface != &fonts.typeface(face);
        std::size_t length = 1;
        while (length < text.size() && &fonts.typefaceFor(face, text[length]) == &typeface) ++length;
        for (const auto& glyph : typeface.shape(text.substr(0, length))) {
            const double advance = glyph.advance * (isFallback ? kFallbackScale : 1);
            pieces.push_back({text[glyph.character], &typeface, glyph.id, advance, isFallback});
            if (pieces.back().character == kSoftHyphen) shapeSoftHyphen(pieces.back());
        }
        text.remove_prefix(length);
    }
    return pieces;
}

/// The longest line from `begin` that fits. Without `breaksWords`, a word too wide by itself stays whole.
Line takeLine(const std::vector<Piece>& pieces, std::size_t begin, double limit, bool breaksWords) {
    Line atLastBreak{begin, begin};
    Line whole{begin, begin};
    double inkedWidth = 0;
    for (; whole.end < pieces.size() && pieces[whole.end].character != U'\n'; ++whole.end) {
        const Piece& piece = pieces[whole.end];
        if (inkedWidth > 0 && ((breaksWords && piece.character != U' ') ||
                               mayBreakBetween(pieces[whole.end - 1].character, piece.character))) {
            atLastBreak = {begin, whole.end, inkedWidth + pieces[whole.end - 1].hyphenAdvance};
        }
        whole.width += piece.advance;
        if (piece.character != U' ') inkedWidth = whole.width;
        if (inkedWidth > limit && atLastBreak.end > begin) return atLastBreak;
    }
    return whole;
}

std::vector<Line> breakLines(const std::vector<Piece>& pieces, double limit, bool breaksWords = false) {
    std::vector<Line> lines{takeLine(pieces, 0, limit, breaksWords)};
    for (std::size_t end = lines.back().end; end < pieces.size(); end = lines.back().end) {
        lines.push_back(takeLine(pieces, pieces[end].character == U'\n' ? end + 1 : end, limit, breaksWords));
    }
    return lines;
}

/// The line of the pieces in a range, which is as wide as they are without the spaces at its end, and with the hyphen
/// of a soft hyphen there.
Line lineOf(const std::vector<Piece>& pieces, std::size_t begin, std::size_t end) {
    Line line{begin, end};
    double pen = 0;
    for (std::size_t index = begin; index < end; ++index) {
        pen += pieces[index].advance;
        if (pieces[index].character != U' ') line.width = pen;
    }
    if (end > begin) line.width += pieces[end - 1].hyphenAdvance;
    return line;
}

/// What a break before the piece costs, in the square ems by which uneven lines are judged.
double breakCost(const std::vector<Piece>& pieces, std::size_t index) {
    constexpr std::array kCostOfSeam{0.0, 12.0, 44.0, 77.0, 110.0};
    if (!mayBreakBetween(pieces[index - 1].character, pieces[index].character)) return kUnlimited;
    std::size_t last = index - 1;
    while (last > 0 && pieces[last].character == U' ') --last;
    return kCostOfSeam.at(static_cast<std::size_t>(seamBetween(pieces[last].character, pieces[index].character)));
}

/// Breaks a paragraph anew into as many lines, as even as they can be and parted where a reader pauses.
void evenOut(const std::vector<Piece>& pieces, std::span<Line> paragraph, double limit) {
    struct Way {
        double cost = 0;
        std::vector<Line> lines;
    };
    const std::size_t stop = paragraph.back().end;
    // The cheapest way to reach each piece with the number of lines so far.
    std::map<std::size_t, Way> ways{{paragraph.front().begin, {}}};
    for (std::size_t count = 0; count < paragraph.size(); ++count) {
        std::map<std::size_t, Way> longer;
        for (const auto& [begin, way] : ways) {
            for (std::size_t end = begin + 1; end <= stop; ++end) {
                const double seam = end == stop ? 0 : breakCost(pieces, end);
                if (seam == kUnlimited) continue;
                const Line line = lineOf(pieces, begin, end);
                if (line.width > limit) break;
                const double cost = way.cost + seam + line.width * line.width;
                if (longer.contains(end) && longer[end].cost < cost) continue;
                (longer[end] = {cost, way.lines}).lines.push_back(line);
            }
        }
        ways = std::move(longer);
    }
    if (ways.contains(stop)) std::ranges::copy(ways[stop].lines, paragraph.begin());
}

void evenOutParagraphs(const std::vector<Piece>& pieces, std::vector<Line>& lines, double limit) {
    for (auto first = lines.begin(), next = first; first != lines.end(); first = next) {
        ++next;
        while (next != lines.end() && next->begin == std::prev(next)->end) ++next;
        if (next - first > 1) evenOut(pieces, {first, next}, limit);
    }
}

Size sizeInEms(const std::vector<Line>& lines, Face face) {
    return {std::ranges::max(lines, {}, &Line::width).width, static_cast<double>(lines.size()) * lineHeight(face)};
}

/// The largest font size at which the lines fit the box.
double fittingSize(const std::vector<Line>& lines, const TextLayout::Format& format) {
    const Size ems = sizeInEms(lines, format.face);
    const auto limit = [](double room, double needed) { return room > 0 && needed > 0 ? room / needed : kUnlimited; };
    return std::min({format.fontSize, limit(format.box.width, ems.width), limit(format.box.height, ems.height)});
}

/// Smaller type breaks differently, so wrapped text is tried at ever smaller sizes.
std::vector<Line> fitLines(const std::vector<Piece>& pieces, const TextLayout::Format& format) {
    if (!format.wrap || format.box.width <= 0) return breakLines(pieces, kUnlimited);
    for (double size = format.fontSize;; size *= kShrinkStep) {
        auto lines = breakLines(pieces, format.box.width / size, format.breaksWords);
        const double fitted = fittingSize(lines, format);
        if (fitted < size * kShrinkStep && size > kSmallestWrapped) continue;
        if (!format.breaksWords) evenOutParagraphs(pieces, lines, format.box.width / fitted);
        return lines;
    }
}

}  // namespace

TextLayout TextLayout::of(Fonts& fonts, std::string_view text, const Format& format) {
    const std::vector<Piece> pieces = shape(fonts, decodeUtf8(text), format.face);
    const std::vector<Line> lines = fitLines(pieces, format);
    const double em = fittingSize(lines, format);
    const Size ems = sizeInEms(lines, format.face);
    TextLayout layout{{}, {ems.width * em, ems.height * em}, em, static_cast<int>(lines.size())};

    const double indentShare = format.align == TextAlign::Left ? 0 : format.align == TextAlign::Center ? 0.5 : 1;
    double baseline = ems.height - (lineHeight(format.face) + kCapitalHeight) / 2;
    for (const Line& line : lines) {
        double x = (ems.width - line.width) * indentShare;
        for (std::size_t index = line.begin; index < line.end; x += pieces[index++].advance) {
            const Piece& piece = pieces[index];
            if (piece.character <= U' ' || (piece.character == kSoftHyphen && index + 1 != line.end)) continue;
            const Vec2 pen{x, baseline + (piece.isFallback ? kFallbackRise : 0)};
            layout.glyphs.push_back(
                {piece.typeface, piece.glyph, pen * em, em * (piece.isFallback ? kFallbackScale : 1)});
        }
        baseline -= lineHeight(format.face);
    }
    return layout;
}

}  // namespace mg
