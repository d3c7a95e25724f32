/*
 * Reads the printable ASCII glyphs of a font file through FreeType, in font units. FreeType walks
 * an outline and calls the pen functions, which store straight lines and curves alike as quadratic
 * segments. If the file or a single glyph cannot be read, the whole result is empty.
 */
#include "baker/font_outline.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>

namespace kestrovane::baker {
namespace {

/// Collects the pieces into which FreeType takes an outline apart.
struct Pen {
    // Where the last step ended, and so where the next segment starts.
    FontPoint at{};
    std::vector<OutlineSegment> segments;
};

FontPoint fontPoint(const FT_Vector& point) {
    return {static_cast<std::int16_t>(point.x), static_cast<std::int16_t>(point.y)};
}

int moveTo(const FT_Vector* to, void* user) {
    static_cast<Pen*>(user)->at = fontPoint(*to);
    return FT_Err_Ok;
}

int curveTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    pen.segments.push_back({pen.at, fontPoint(*control), fontPoint(*to)});
    return moveTo(to, user);
}

int lineTo(const FT_Vector* to, void* user) {
    const FontPoint from = static_cast<Pen*>(user)->at;
    // A line becomes a curve whose control point lies halfway. Integer division drops a half:
    // between 0 and 5 it is 2.
    const FT_Vector midway{(from.x + to->x) / 2, (from.y + to->y) / 2};
    return curveTo(&midway, to, user);
}

// The segments have room for one control point, so a cubic curve stops the walk with an error and
// the glyph is refused.
int refuseCubic(const FT_Vector*, const FT_Vector*, const FT_Vector*, void*) {
    return FT_Err_Invalid_Outline;
}

std::optional<GlyphOutline> readOutline(FT_Face face, char32_t codePoint) {
    constexpr FT_Outline_Funcs steps{moveTo, lineTo, curveTo, refuseCubic};
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    Pen pen;
    // Index 0 is FreeType's answer for a character that the font lacks. Without scaling,
    // coordinates and advance stay in font units.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != FT_Err_Ok ||
        FT_Outline_Decompose(&face->glyph->outline, &steps, &pen) != FT_Err_Ok) {
        return std::nullopt;
    }
    // The glyph slot belongs to the face and is filled anew by the next load, so the advance is
    // taken out now.
    return GlyphOutline{static_cast<int>(face->glyph->metrics.horiAdvance), std::move(pen.segments)};
}

std::optional<std::vector<GlyphOutline>> readFace(FT_Face face) {
    std::vector<GlyphOutline> outlines;
    for (char32_t index = 0; index < fontGlyphCount; ++index) {
        std::optional<GlyphOutline> outline = readOutline(face, firstOutlineCodePoint + index);
        if (!outline) {
            return std::nullopt;
        }
        outlines.push_back(std::move(*outline));
    }
    return outlines;
}

} // namespace

std::optional<std::vector<GlyphOutline>> readOutlines(const std::string& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != FT_Err_Ok) {
        return std::nullopt;
    }
    // Closing the library closes its faces too.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> closer(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    // The face is used up before `closer` goes out of scope, and the outlines returned hold no
    // pointer into it.
    return FT_New_Face(library, path.c_str(), 0, &face) == FT_Err_Ok ? readFace(face) : std::nullopt;
}

} // namespace kestrovane::baker
