/*
 * Turns font names into text styles and faces into typefaces, each loaded on first use and kept in
 * a map. The language only selects the region, which is part of the key for typefaces. Looking up
 * a character builds on the lookup by face and adds a fallback for the display face.
 */
#include "engine/text/Fonts.h"

#include "engine/base/Json.h"

namespace mg {
namespace {

constexpr TextStyle kSystemStyle;

Face faceNamed(const std::string& name) {
    if (name == "display") return Face::Display;
    if (name == "body") return Face::Body;
    if (name == "bold") return Face::Bold;
    throw Error("\"" + name + "\" is unknown");
}

TextStyle readStyle(const AssetFolder& assets, const std::string& path) {
    const Json json = readJson(assets, path);
    TextStyle style;
    // A key that the file lacks leaves the default of `TextStyle` in place.
    const auto field = [&](const char* key, const auto& read) {
        if (json.contains(key)) readingAt(path, key, [&] { read(json[key]); });
    };
    const auto color = [](const Json& value) { return Color::parse(value.get<std::string>()); };
    field("face", [&](const Json& value) { style.face = faceNamed(value); });
    field("size", [&](const Json& value) { style.size = value; });
    field("outline", [&](const Json& value) { style.outline = value; });
    field("outlineColor", [&](const Json& value) { style.outlineColor = color(value); });
    // An array gives the top and bottom colours in that order; a single value serves for both.
    field("fill", [&](const Json& value) {
        style.top = color(value.is_array() ? value.at(0) : value);
        style.bottom = color(value.is_array() ? value.at(1) : value);
    });
    if (style.size <= 0) throw AssetError(path, "size", "must be above 0");
    return style;
}

}  // namespace

// Typefaces opened for the former region stay in the map, so references to them remain valid.
void Fonts::setLanguage(std::string_view tag) {
    const bool traditional = tag == "zh-TW" || tag == "zh-tw";
    region_ = traditional ? Region::Traditional : tag.starts_with("zh") ? Region::Simplified : Region::Japanese;
}

void Fonts::requireTypefaces() {
    // Covers the current region only; a later change of language can still need a typeface that
    // was not opened here.
    for (const Face face : {Face::Display, Face::Body, Face::Bold}) typeface(face);
}

const TextStyle& Fonts::style(const std::string& font) {
    if (!font.ends_with(".fnt")) return kSystemStyle;
    if (const auto found = styles_.find(font); found != styles_.end()) return found->second;
    // Map entries do not move, so the reference stays good as more styles arrive. If reading
    // throws, nothing is stored and the next call reads the file again.
    return styles_.emplace(font, readStyle(assets_, font)).first->second;
}

const Typeface& Fonts::typeface(Face face) {
    // The order must match `Region`, whose value is the index.
    constexpr std::array kRegionalFamilies{"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP"};
    const bool regional = face != Face::Display;
    // The display face ignores the language, so it is stored under one fixed region and opened
    // once.
    auto& typeface = typefaces_[{face, regional ? region_ : Region{}}];
    if (typeface == nullptr) {
        typeface = std::make_unique<Typeface>(regional ? kRegionalFamilies[static_cast<int>(region_)] : "Bebas Neue",
                                              face == Face::Body ? "Regular" : "Bold");
    }
    return *typeface;
}

const Typeface& Fonts::typefaceFor(Face face, char32_t character) {
    const Typeface& own = typeface(face);
    // Only the display face falls back, to the bold one of the current region, which is returned
    // even if it lacks the character too.
    return face != Face::Display || own.hasCharacter(character) ? own : typeface(Face::Bold);
}

}  // namespace mg
