/*
 * Finds an installed font with fontconfig, measures text with HarfBuzz and renders glyphs with
 * FreeType. Both libraries open the same file and index, so a glyph id from shape() names the same
 * glyph in rasterise(). The first works in ems, the second in pixels. Both methods are const, yet
 * they rewrite the shared buffer or the face's size and transform, so calls on one Typeface must
 * not overlap across threads.
 */
#include "engine/text/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Owned.h"

namespace mg {
namespace {

struct FontFile {
    std::string path;
    int index = 0;
};

const FcChar8* fontconfigText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

/// Lists rather than matches, since a match would quietly answer some other face.
FontFile findInstalled(const std::string& family, const std::string& style) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, fontconfigText(family));
    FcPatternAddString(pattern.get(), FC_STYLE, fontconfigText(style));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, pattern.get(), wanted.get()));
    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        throw Error("the typeface " + family + " " + style + " is not installed");
    }
    // The path belongs to `found`, so it is copied before the set is freed. If the pattern has no
    // index, 0 stays.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
    return file;
}

/// FreeType counts in 64ths of a pixel.
FT_Pos toSixtyFourths(double pixels) {
    return std::lround(pixels * 64);
}

/// Renders the glyph that the face has loaded, grown by `margin` pixels all round.
Typeface::Coverage render(FT_Face face, double margin) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (FT_Stroker stroker = nullptr; margin > 0 && FT_Stroker_New(glyph->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, toSixtyFourths(margin), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Stroking and conversion, told to destroy their source, free the old glyph and put the new
    // one in `glyph`. Ownership therefore starts here, when the pointer no longer changes; after a
    // failed conversion it still frees the old glyph.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    if (!rendered) return {};

    const auto& result = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = result.bitmap;
    Typeface::Coverage coverage{result.left, result.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int row = 0; row < coverage.height; ++row) {
        // Rows may be padded, so the pitch and not the width leads to the next one.
        const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), start, start + coverage.width);
    }
    return coverage;
}

/// Clears the band wherever the glyph hides it, so that it does not show through text that fades.
void hollowOut(Typeface::Coverage& band, const Typeface::Coverage& glyph) {
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // Tops count upwards from the baseline, rows downwards: with the band's top at 12 and
            // the glyph's at 10, the glyph's row 0 is the band's row 2.
            const int column = x + glyph.left - band.left;
            const int row = y + band.top - glyph.top;
            const bool inside = column >= 0 && column < band.width && row >= 0 && row < band.height;
            // Pixels covered only in part keep the band, or the ground would show through the
            // smooth edge between outline and fill.
            if (inside && glyph.values[y * glyph.width + x] == 255) band.values[row * band.width + column] = 0;
        }
    }
}

}  // namespace

struct Typeface::Handles {
    Owned<hb_font_t, hb_font_destroy> font;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr;  ///< Ends with the library.
};

Typeface::Typeface(const std::string& family, const std::string& style) : handles_(std::make_unique<Handles>()) {
    const FontFile file = findInstalled(family, style);
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the face is opened, so the throw below still frees the library.
    handles_->library.reset(library);
    if (FT_New_Face(library, file.path.c_str(), file.index, &handles_->face) != 0) {
        throw Error("the typeface " + file.path + " cannot be read");
    }
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), file.index));
    // The font holds its own reference to the face, and the face to the blob, so the locals may
    // let go.
    handles_->font.reset(hb_font_create(face.get()));
}

Typeface::~Typeface() = default;

bool Typeface::hasCharacter(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles_->font.get(), character, &glyph) != 0;
}

std::vector<Typeface::ShapedGlyph> Typeface::shape(std::u32string_view text) const {
    hb_buffer_t* buffer = handles_->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index serves as cluster, which leads each glyph back to its character. Glyphs may be
    // fewer than characters: a ligature of "fi" at 0 and 1 is one glyph with cluster 0.
    for (unsigned index = 0; index < text.size(); ++index) hb_buffer_add(buffer, text[index], index);
    // With no language set, the regional face alone chooses between the forms of a character.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(handles_->font.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to its units per em, so an advance of 500 at 1000 units is 0.5
    // ems.
    const double unitsPerEm = handles_->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned index = 0; index < count; ++index) {
        glyphs[index] = {infos[index].codepoint, infos[index].cluster, positions[index].x_advance / unitsPerEm};
    }
    return glyphs;
}

Typeface::Coverage Typeface::rasterise(const RasterRequest& request) const {
    FT_Face face = handles_->face;
    FT_Vector shift{toSixtyFourths(request.shift), 0};
    // The face keeps its transform between calls, so it is set even for a shift of 0, and before
    // the load that applies it.
    FT_Set_Transform(face, nullptr, &shift);
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (request.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    // Zero resolutions mean 72 dots per inch, at which a point is a pixel. A failure gives an
    // empty coverage, which the glyph cache keeps as a blank.
    if (FT_Set_Char_Size(face, 0, toSixtyFourths(request.size), 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, request.glyph, flags) != 0) return {};

    Coverage coverage = render(face, request.outline);
    // render() works on a copy of the loaded glyph, so one load serves both the band and the plain
    // shape.
    if (request.outline > 0) hollowOut(coverage, render(face, 0));
    return coverage;
}

}  // namespace mg
