/*
 * Renders small scenes and overlays with the real driver, reads the window back and compares
 * single pixels with expected colours. Scene tests change block first and then draw, since
 * drawScene passes it on as it stands; overlay tests place shapes in units of the 1280x800 canvas
 * and probe in window pixels, counted from the top left. In most tests the window is half the
 * canvas, so pixel (x, y) has its centre at canvas point (2x + 1, 2y + 1).
 */
#include "renderer/small_world.h"
#include "support/gl/test_window.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include <memory>

// Expected colours are worked out by hand from the lighting and shape formulas.

namespace kestrovane {
namespace {

constexpr Rgb clearColour = 0x0e171a;
constexpr Rgb red = 0xff0000;
constexpr Rgb green = 0x00ff00;
constexpr Rgb blue = 0x0000ff;
constexpr Rgb black = 0;

/// One canvas pixel is half a pixel here, and the level camera shows x / depth as 200 pixels.
constexpr PixelSize halfCanvas{640, 400};

// One pixel to look at, in window pixels, with the words that name it when it fails.
struct Probe {
    const char* what;
    int x;
    int y;
    Rgb colour;
};

// Allows each channel to be off by two steps of 255, which leaves room for rounding but not for a
// wrong formula.
bool isNear(Rgb seen, Rgb expected) {
    const glm::ivec3 error = glm::abs(channelsOf(seen) - channelsOf(expected));
    return std::max({error.r, error.g, error.b}) <= 2;
}

void expectColours(const Picture& picture, std::initializer_list<Probe> probes) {
    for (const auto& [what, x, y, colour] : probes) {
        EXPECT_TRUE(isNear(picture.at(x, y), colour))
            << (testing::Message() << what << " is " << std::hex << picture.at(x, y) << ", not " << colour);
    }
}

glm::vec4 opaque(Rgb colour) {
    return {tintOf(colour), 1};
}

// The rectangle is left, top, width and height in canvas units. Kind, flags and border keep their
// defaults, which give a plain filled box.
UiInstance box(glm::vec4 rect, Rgb colour) {
    return {.rect = rect, .fill = opaque(colour)};
}

class Drawing : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(initRenderer(*renderer, realGl(), smallLibrary())); }
    void TearDown() override { shutdownRenderer(*renderer); }

    Picture drawScene(std::initializer_list<SceneInstance> instances) {
        EXPECT_TRUE(renderViews(*renderer, halfCanvas, {block, instances}, 0, 1));
        return readPicture(halfCanvas);
    }

    /// On a black ground.
    Picture drawOverlay(std::vector<UiInstance> overlay) {
        // Inserted first so that it lies under the rest. It runs from -9 to 1291 and 811, past
        // every edge of the canvas, so no smoothed edge of its own can be seen.
        overlay.insert(overlay.begin(), box({-9, -9, 1300, 820}, black));
        EXPECT_TRUE(renderViews(*renderer, halfCanvas, {block, {}, overlay, atlas.get()}, 0, 1));
        return readPicture(halfCanvas);
    }

    /// Each view is flooded with its colour, far beyond its edges, and has a white dot at the canvas point (80, 80).
    Picture drawViews(PixelSize drawable, std::vector<Rgb> colours) {
        const int count = static_cast<int>(colours.size());
        // The views share one window and are drawn in order, and the picture is read after the
        // last, so a view that spilled over an earlier one would show.
        for (int index = 0; index < count; ++index) {
            const UiInstance overlay[] = {box({-5000, -5000, 10000, 10000}, colours[index]),
                                          box({70, 70, 20, 20}, white)};
            EXPECT_TRUE(renderViews(*renderer, drawable, {block, {}, overlay, atlas.get()}, index, count));
        }
        return readPicture(drawable);
    }

    std::unique_ptr<RendererState> renderer = std::make_unique<RendererState>();
    std::unique_ptr<AtlasPixels> atlas = std::make_unique<AtlasPixels>();
    SceneBlock block = levelCamera();
};

TEST_F(Drawing, ABoxIsLitByTheSunAndCastsItsShadowInEveryView) {
    // The sun stands 45 degrees up on the right, so a box one high casts its shadow one to the
    // left, from x = -1 to x = -2. Pixel 260 looks there; pixel 480 looks at open floor on the
    // other side.
    block.toSun = {1, 1, 0};
    const glm::vec3 grey{0.8F};
    // The floors are one draw call and the box another, so the box is not its batch's first instance.
    const SceneInstance scene[] = {floorAt({-10, 0, -5}, 20, grey), cubeAt({0, 0, -5}, {2, 1, 2}, {0.9F, 0.3F, 0.2F}),
                                   floorAt({10, 0, -5}, 20, grey)};
    ASSERT_TRUE(renderViews(*renderer, halfCanvas, {block, scene}, 0, 1));
    const Picture picture = readPicture(halfCanvas);
    expectColours(picture, {{"the floor in the sun", 480, 280, 0xc4c2c4},
                            {"the floor in the shadow", 260, 280, 0x6c7a90},
                            {"the top of the box", 320, 240, 0xdd4f3b},
                            {"the face that the sun only grazes", 320, 275, 0x74271d}});
    // A shadow lookup that is slightly off marks a lit floor with stripes. Comparing a whole
    // stretch of one row finds them where a single probe could fall between two.
    for (int x = 400; x < 640; ++x) {
        ASSERT_TRUE(isNear(picture.at(x, 340), picture.at(400, 340))) << "the floor shadows itself at " << x;
    }

    // The first view has no objects and so no shadow. Each view has to make its own, or the fourth
    // would reuse that empty one.
    ASSERT_TRUE(renderViews(*renderer, halfCanvas, {block}, 0, 4));
    ASSERT_TRUE(renderViews(*renderer, halfCanvas, {block, scene}, 3, 4));
    // A point (x, y) of the full view lands near (320 + x / 2, 200 + y / 2) in the last quarter:
    // the shadow at (260, 280) moves to (450, 340) and the box top at (320, 240) to (480, 320).
    expectColours(readPicture(halfCanvas), {{"the shadow in a later view", 450, 340, 0x6c7a90},
                                            {"the box in a later view", 480, 320, 0xdd4f3b}});
}

TEST_F(Drawing, NormalsFollowAStretchedMeshAndTurnToTheEye) {
    // The normal points down and away from the eye. Normals divide by the scale: (-1 / 20, -1 / 5)
    // in y and z is along (-1, -4), and turning it to the eye gives (0, 1, 4). Multiplying by the
    // scale instead would give (0, 4, 1) and another shade.
    const auto corner = [](float x, float y) {
        return MeshVertex{{x, y, 0}, {0, -0.7071F, -0.7071F}, {204, 204, 204, 255}};
    };
    // Set-up runs a second time on the fixture's renderer to exchange the library for this one
    // triangle.
    ASSERT_TRUE(initRenderer(*renderer, realGl(), std::array{corner(-0.5F, 0), corner(0.5F, 0), corner(0, 1)}));
    // cubeAt serves for its placement alone; the vertex count is then cut to the three vertices
    // that exist.
    SceneInstance triangle = cubeAt({0, -5, -10}, {20, 20, 5});
    triangle.vertexCount = 3;
    block.toSun = {0, 0, 1};
    expectColours(drawScene({triangle}), {{"a surface whose normal is along (0, 1, 4)", 320, 200, 0xd8cec5}});
}

TEST_F(Drawing, FogThickensWithDistanceAndWarmsTowardsTheSun) {
    // The wall is one thick and centred on its z, so the extra half puts its near face exactly at
    // the depth. It is black, so any colour seen is fog.
    const auto wallAt = [&](float depth) { return drawScene({cubeAt({0, -8, -depth - 0.5F}, {20, 20, 1}, {})}); };
    block.fogStart = 20;
    block.fogEnd = 40;
    expectColours(wallAt(10), {{"before the fog", 320, 200, black}});
    // Depth 30 is halfway from 20 to 40, so the black wall takes half of the full fog colour:
    // 0x99b2cc halves to 0x4c5966.
    expectColours(wallAt(30), {{"half way", 320, 200, 0x4c5966}});
    expectColours(wallAt(60), {{"beyond", 320, 200, 0x99b2cc}});
    // The end now lies before the start. The fog then has to be complete right behind the start
    // instead of running backwards or dividing by a negative range.
    block.fogEnd = 0;
    expectColours(wallAt(21), {{"just inside fog that ends before it starts", 320, 200, 0x99b2cc}});
    // The camera now looks straight into the sun, which shifts the same full fog from 0x99b2cc to
    // a warmer 0xbfc7d5.
    block.toSun = block.forward;
    expectColours(wallAt(60), {{"against the sun", 320, 200, 0xbfc7d5}});
}

TEST_F(Drawing, TheSkyHasAGradientWispsAndASun) {
    // At depth 1 the sun is 1 to the right and 0.5 up, so its disc is centred on (320 + 200, 200 -
    // 100) = (520, 100). The glow is probed about 40 pixels away from it.
    block.toSun = {1, 0.5F, -1};
    expectColours(drawScene({}), {{"below the horizon", 320, 300, 0x99b3cc},
                                  {"the horizon", 320, 200, 0x7898c7},
                                  {"high and clear", 260, 10, 0x2555b5},
                                  {"a wisp", 20, 10, 0x7f9acc},
                                  {"the glow", 480, 110, 0xb0c7f6},
                                  {"the disc", 520, 100, white}});
}

TEST_F(Drawing, EdgesAreSmoothedAndCreasesDarkened) {
    // The light comes from behind, so without the crease the wall would be one colour down to the floor.
    block.toSun = {0, 0, -1};
    // The wall's near face is at z = -3, where it meets the floor. Row 330 is closer to that
    // crease than row 300.
    const Picture corner = drawScene({cubeAt({0, 0, -3.5F}, {4, 4, 1}), floorAt({0, 0, -3}, 8)});
    const auto greenAt = [&](int y) { return channelsOf(corner.at(320, y)).g; };
    // The margin of two is the tolerance used elsewhere, so rounding alone cannot pass for
    // darkening.
    EXPECT_LT(greenAt(330) + 2, greenAt(300));

    // Without perspective a metre is 20 pixels at any depth, so this box's left edge falls on pixel 300.
    block.halfHeight = 10;
    block.toSun = {0, 0, 1};
    // The near box is black and the wall behind it has a tint of 9, far above 1, so it is cut off
    // at white however it is lit. The colours can then come just from mixing at the edge.
    const Picture edge = drawScene({cubeAt({0, 0, -50}, {2, 4, 1}, {}), cubeAt({0, -8, -60}, {20, 20, 1}, {9, 9, 9})});
    // Smoothing is even on both sides: each pixel at the edge takes 34 of 255 parts from its
    // neighbour, giving 0x22 on black and 0xdd on white.
    expectColours(edge, {{"outside", 298, 200, white},
                         {"just outside", 299, 200, 0xdddddd},
                         {"just inside", 300, 200, 0x222222},
                         {"inside", 301, 200, black}});
}

TEST_F(Drawing, AWindowOfAnotherShapeIsLetterboxed) {
    // The canvas is 1.6 times as wide as high, so 200 rows allow 320 columns and leave (600 - 320)
    // / 2 = 140 at each side. At a quarter scale the dot at (80, 80) lands on (140 + 20, 20).
    expectColours(drawViews({600, 200}, {red}), {{"left bar", 139, 100, clearColour},
                                                 {"left edge", 140, 0, red},
                                                 {"right edge", 459, 199, red},
                                                 {"right bar", 460, 100, clearColour},
                                                 {"dot", 160, 20, white}});
    // Here the width is the limit: 320 columns give 200 rows, with bars of 100 above and below, so
    // the dot lands on (20, 100 + 20).
    expectColours(drawViews({320, 400}, {green}), {{"upper bar", 160, 99, clearColour},
                                                   {"upper edge", 0, 100, green},
                                                   {"lower edge", 319, 299, green},
                                                   {"lower bar", 160, 300, clearColour},
                                                   {"dot", 20, 120, white}});
}

TEST_F(Drawing, SplitViewsArePartedByGuttersOfTwoPixels) {
    // Columns 319 and 320 and rows 199 and 200 stay clear. The probes sit right beside them, so a
    // view one pixel too large or too small fails.
    expectColours(drawViews(halfCanvas, {red, green, blue, black}), {{"first", 318, 198, red},
                                                                     {"second", 321, 198, green},
                                                                     {"third", 318, 201, blue},
                                                                     {"fourth", 321, 201, black},
                                                                     {"upright gutter", 319, 100, clearColour},
                                                                     {"upright gutter", 320, 300, clearColour},
                                                                     {"level gutter", 100, 199, clearColour},
                                                                     {"level gutter", 500, 200, clearColour},
                                                                     {"outer corner", 639, 0, green},
                                                                     {"fourth dot", 340, 220, white}});
    // The same window has just held four views, the last one black. The unused quarter must be
    // cleared and not keep that picture.
    expectColours(
        drawViews(halfCanvas, {red, green, blue}),
        {{"third", 318, 201, blue}, {"gutter", 319, 300, clearColour}, {"unused quarter", 480, 300, clearColour}});
    // Two views lie one above the other, each 640x199. A canvas 199 high is about 318 wide and
    // starts near column 161, so the dot falls near 161 + 20 = 181. The flood still reaches column
    // 639: a split view is cut to its strip, not to its canvas.
    expectColours(drawViews(halfCanvas, {red, green}), {{"upper", 320, 198, red},
                                                        {"gutter", 320, 199, clearColour},
                                                        {"gutter", 320, 200, clearColour},
                                                        {"lower", 639, 201, green},
                                                        {"dot on the centred canvas", 180, 220, white}});
}

TEST_F(Drawing, BoxesPaintInOrderWithBordersCornersAndClipping) {
    // Left, top, width and height again: in pixels it keeps columns 360 to 379 and rows 60 to 79.
    const glm::vec4 clipBox{720, 120, 40, 40};
    // The green box ends at canvas 251, halfway through pixel 125, hence its half colour. The
    // border of 4 is two pixels wide. With a corner radius of 30, pixel (252, 52) lies 35 from the
    // corner's centre and stays black. Kind 9 is unknown and still drawn as a box.
    const Picture picture = drawOverlay({
        box({100, 100, 100, 100}, red),
        box({150, 150, 101, 100}, green),
        {.rect = {100, 100, 20, 20}, .fill = {0, 0, 1, 0.5F}},
        {.rect = {300, 100, 100, 100}, .fill = opaque(red), .stroke = opaque(blue), .style = {4, 0, 0, 0}},
        {.rect = {500, 100, 100, 100}, .extra = glm::vec4{30}, .fill = opaque(red), .kind = UiKind{9}},
        {.rect = {700, 100, 100, 100}, .fill = opaque(red), .clipBox = clipBox, .flags = uiClipped},
        {.rect = {900, 100, 100, 100}, .fill = opaque(red), .clipBox = clipBox},
    });
    expectColours(picture, {{"the earlier box", 74, 74, red},
                            {"the later box", 75, 75, green},
                            {"a half-covered pixel", 125, 110, 0x008000},
                            {"a translucent box", 55, 55, 0x800080},
                            {"outside the border", 149, 75, black},
                            {"the border", 151, 75, blue},
                            {"inside the border", 152, 75, red},
                            {"a rounded corner", 252, 52, black},
                            {"an unknown kind", 275, 50, red},
                            {"clipped on the left", 359, 70, black},
                            {"clipped below", 370, 80, black},
                            {"within the clip", 379, 60, red},
                            {"a clip without its flag", 475, 75, red}});
}

TEST_F(Drawing, LinesAndArcsHaveRoundEnds) {
    // A line's rectangle holds its two end points and style.x its full width, so 20 reaches 10 to
    // each side. An arc's rectangle holds centre, radius and width, and extra its start angle and
    // sweep: from 1.5 pi, straight up, half a turn passes through zero on the right and ends
    // straight down.
    const Picture picture = drawOverlay({
        {.rect = {300, 101, 100, 101}, .fill = opaque(red), .style = {20, 0, 0, 0}, .kind = UiKind::line},
        {.rect = {501, 101, 501, 101}, .fill = opaque(green), .style = {20, 0, 0, 0}, .kind = UiKind::line},
        {.rect = {801, 401, 100, 20}, .extra = {1.5F * pi, pi, 0, 0}, .fill = opaque(blue), .kind = UiKind::arc},
        {.rect = {201, 401, 0, 20}, .extra = {0, twoPi, 0, 0}, .fill = opaque(blue), .kind = UiKind::arc},
    });
    // Pixel (154, 54) is canvas (309, 109), which is 9 and 8 from the line's end, or 12 in all:
    // outside a round cap of 10, though a square one would cover it.
    expectColours(picture, {{"the line's side", 100, 54, red},
                            {"beside the line", 100, 56, black},
                            {"its cap", 153, 50, red},
                            {"the corner that the cap leaves", 154, 54, black},
                            {"a line without length", 254, 50, green},
                            {"beside it", 254, 54, black},
                            {"the arc, where its angle wraps", 454, 200, blue},
                            {"inside the arc", 444, 200, black},
                            {"the half not swept", 350, 200, black},
                            {"the cap at its start", 396, 150, blue},
                            {"the cap at its end", 396, 250, blue},
                            {"past the cap", 394, 250, black},
                            {"the very centre of an arc", 100, 200, blue}});
}

TEST_F(Drawing, MarkersAreShadedAndStandInFrontOfFlatElements) {
    // A line in space needs six coordinates, more than extra holds, so the end point's y and z
    // travel in style.z and style.w.
    const auto marker = [](glm::vec3 from, glm::vec3 to, std::uint32_t flags) {
        return UiInstance{.extra = {from, to.x},
                          .fill = {0.5F, 0.5F, 0.5F, 1},
                          .style = {80, 0, to.y, to.z},
                          .kind = UiKind::line,
                          .flags = flags};
    };
    // The tube's axis is the canvas line x = 421; the cylinder's lid is centred on (921, 268).
    const Picture picture =
        drawOverlay({marker({0.004F, 0, 0}, {0.004F, 0.6F, 0}, uiProjected),
                     marker({2.004F, 0, 0}, {2.004F, 0.6F, 0}, uiProjected | uiCylinder), box({0, 0, 1280, 800}, red)});
    // The tube is 80 wide, which is 20 pixels to each side of its axis: pixel 228 is still on it
    // and 232 is past it. Two units in x part the markers by 500 canvas units.
    expectColours(picture, {{"the middle of the tube", 210, 170, 0x727272},
                            {"its shaded side", 228, 170, 0x505050},
                            {"beside it", 232, 170, red},
                            {"the middle of the lid", 460, 134, 0x878787},
                            {"above the flattened lid", 460, 125, red},
                            {"the middle of the wall", 460, 170, 0x6e6e6e},
                            {"the front of the foot", 460, 209, 0x6e6e6e},
                            {"below the foot", 460, 213, red}});
}

TEST_F(Drawing, GlyphsShowTheAtlasLastHandedOver) {
    // The glyph takes 3x2 texels, from (7, 20) up to (10, 22), and covers 6x4 canvas units, which
    // is 3x2 pixels here: one texel to a pixel, with no blending between them.
    const UiInstance overlay[] = {
        box({0, 0, 1280, 800}, black),
        {.rect = {100, 100, 6, 4},
         .extra = {7, 20, 10, 22},
         .fill = opaque(green),
         .kind = UiKind::glyph,
         .flags = 'A' << 8},
    };
    const auto draw = [&](const AtlasPixels* pixels) {
        EXPECT_TRUE(renderViews(*renderer, halfCanvas, {block, {}, overlay, pixels}, 0, 1));
        return readPicture(halfCanvas);
    };
    (*atlas)[20 * atlasSide + 6] = 255;
    (*atlas)[20 * atlasSide + 7] = 255;
    (*atlas)[21 * atlasSide + 9] = 128;
    // Texel (7, 20) shows at pixel (50, 50) and texel (9, 21), with 128 of 255, at (52, 51). The
    // full texel at (6, 20) is outside the glyph, so any green at pixel 49 would be bleeding from
    // the atlas.
    const std::initializer_list<Probe> glyph{{"full coverage", 50, 50, green},
                                             {"none", 51, 50, black},
                                             {"half", 52, 51, 0x008000},
                                             {"the neighbour in the atlas", 49, 50, black}};
    expectColours(draw(atlas.get()), glyph);
    // Clearing the caller's copy must change nothing until it is handed over again: null keeps the
    // earlier upload, and the next pointer replaces it.
    atlas->fill(0);
    expectColours(draw(nullptr), glyph);
    expectColours(draw(atlas.get()), {{"after a new upload", 50, 50, black}});
}

} // namespace
} // namespace kestrovane
