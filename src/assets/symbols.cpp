/*
 * Builds a table of symbols as pen strokes at compile time and looks them up by code point. The
 * helpers line and curve make the strokes, symbol gathers them into a glyph with its advance, and
 * buildSymbolGlyphs lists the glyphs that findSymbol searches. Nothing is allocated or changed at
 * run time.
 */
#include "assets/symbols.h"

#include <algorithm>
#include <initializer_list>

namespace kestrovane {
namespace {

// Leaves the control point at the origin and curved false, so code that draws a stroke must test
// curved before using the control point.
constexpr SymbolStroke line(Point from, Point to) {
    return {.from = from, .to = to};
}

constexpr SymbolStroke curve(Point from, Point control, Point to) {
    return {from, control, to, true};
}

constexpr SymbolGlyph symbol(char32_t codePoint, float advance, std::initializer_list<SymbolStroke> strokes) {
    SymbolGlyph glyph{.codePoint = codePoint, .advance = advance, .strokeCount = strokes.size()};
    // More than six strokes would write past the array, which a constant expression does not
    // allow, so such a glyph fails to compile.
    std::ranges::copy(strokes, glyph.strokes.begin());
    return glyph;
}

// The size must match the list: one glyph too many does not compile, while one too few leaves a
// default entry with code point 0, which findSymbol would then return for 0.
constexpr std::array<SymbolGlyph, 22> buildSymbolGlyphs() {
    // A filled shape is built from strokes too. In ▾ the shorter bars end on the slanting sides:
    // the left side goes from x 0.18 to 0.5 while y goes from 0.36 to 0.76, so at y 0.46 it has
    // reached 0.18 + 0.32 / 4 = 0.26, where the first of these bars starts.
    return {
        symbol(U'·', 0.44F, {line({0.48F, 0.5F}, {0.52F, 0.5F})}),
        symbol(U'×', 0.68F, {line({0.24F, 0.28F}, {0.76F, 0.76F}), line({0.76F, 0.28F}, {0.24F, 0.76F})}),
        symbol(U'−', 0.68F, {line({0.22F, 0.52F}, {0.78F, 0.52F})}),
        symbol(U'…', 0.82F,
               {line({0.2F, 0.76F}, {0.22F, 0.76F}), line({0.49F, 0.76F}, {0.51F, 0.76F}),
                line({0.78F, 0.76F}, {0.8F, 0.76F})}),
        symbol(U'‹', 0.52F, {line({0.66F, 0.26F}, {0.32F, 0.52F}), line({0.32F, 0.52F}, {0.66F, 0.78F})}),
        symbol(U'›', 0.52F, {line({0.34F, 0.26F}, {0.68F, 0.52F}), line({0.68F, 0.52F}, {0.34F, 0.78F})}),
        symbol(U'↵', 0.74F,
               {line({0.76F, 0.24F}, {0.76F, 0.64F}), line({0.76F, 0.64F}, {0.24F, 0.64F}),
                line({0.4F, 0.48F}, {0.24F, 0.64F}), line({0.4F, 0.8F}, {0.24F, 0.64F})}),
        symbol(U'↗', 0.72F,
               {line({0.24F, 0.76F}, {0.76F, 0.24F}), line({0.44F, 0.24F}, {0.76F, 0.24F}),
                line({0.76F, 0.24F}, {0.76F, 0.56F})}),
        symbol(U'✓', 0.72F, {line({0.2F, 0.54F}, {0.42F, 0.76F}), line({0.42F, 0.76F}, {0.82F, 0.24F})}),
        symbol(U'↶', 0.74F,
               {curve({0.78F, 0.66F}, {0.52F, 0.16F}, {0.24F, 0.56F}), line({0.22F, 0.34F}, {0.24F, 0.58F}),
                line({0.46F, 0.56F}, {0.24F, 0.58F})}),
        symbol(U'↷', 0.74F,
               {curve({0.22F, 0.66F}, {0.48F, 0.16F}, {0.76F, 0.56F}), line({0.78F, 0.34F}, {0.76F, 0.58F}),
                line({0.54F, 0.56F}, {0.76F, 0.58F})}),
        symbol(U'–', 0.58F, {line({0.18F, 0.54F}, {0.82F, 0.54F})}),
        symbol(U'—', 0.92F, {line({0.1F, 0.54F}, {0.9F, 0.54F})}),
        symbol(U'‘', 0.36F, {curve({0.58F, 0.22F}, {0.36F, 0.3F}, {0.44F, 0.44F})}),
        symbol(U'’', 0.36F, {curve({0.46F, 0.22F}, {0.64F, 0.3F}, {0.42F, 0.44F})}),
        symbol(U'“', 0.56F,
               {curve({0.42F, 0.22F}, {0.24F, 0.3F}, {0.3F, 0.44F}),
                curve({0.74F, 0.22F}, {0.56F, 0.3F}, {0.62F, 0.44F})}),
        symbol(
            U'”', 0.56F,
            {curve({0.32F, 0.22F}, {0.48F, 0.3F}, {0.28F, 0.44F}), curve({0.64F, 0.22F}, {0.8F, 0.3F}, {0.6F, 0.44F})}),
        symbol(U'←', 0.72F,
               {line({0.16F, 0.52F}, {0.84F, 0.52F}), line({0.46F, 0.24F}, {0.16F, 0.52F}),
                line({0.46F, 0.8F}, {0.16F, 0.52F})}),
        symbol(U'↑', 0.72F,
               {line({0.5F, 0.18F}, {0.5F, 0.86F}), line({0.22F, 0.46F}, {0.5F, 0.18F}),
                line({0.78F, 0.46F}, {0.5F, 0.18F})}),
        symbol(U'→', 0.72F,
               {line({0.16F, 0.52F}, {0.84F, 0.52F}), line({0.54F, 0.24F}, {0.84F, 0.52F}),
                line({0.54F, 0.8F}, {0.84F, 0.52F})}),
        symbol(U'↓', 0.72F,
               {line({0.5F, 0.18F}, {0.5F, 0.86F}), line({0.22F, 0.58F}, {0.5F, 0.86F}),
                line({0.78F, 0.58F}, {0.5F, 0.86F})}),
        symbol(U'▾', 0.64F,
               {line({0.18F, 0.36F}, {0.82F, 0.36F}), line({0.18F, 0.36F}, {0.5F, 0.76F}),
                line({0.82F, 0.36F}, {0.5F, 0.76F}), line({0.26F, 0.46F}, {0.74F, 0.46F}),
                line({0.34F, 0.56F}, {0.66F, 0.56F}), line({0.42F, 0.66F}, {0.58F, 0.66F})}),
    };
}

constexpr std::array symbols = buildSymbolGlyphs();

} // namespace

const SymbolGlyph* findSymbol(char32_t codePoint) {
    const auto found = std::ranges::find(symbols, codePoint, &SymbolGlyph::codePoint);
    // The pointer leads into the constant table, so it stays valid for the whole run and the
    // caller must not free it.
    return found != symbols.end() ? &*found : nullptr;
}

} // namespace kestrovane
