/*
 * Draws solid and textured quads with the SDL renderer into small targets, reads the pixels back
 * and compares them with pictures worked out by hand. A test opens a frame with a viewport and a
 * clear colour, draws, closes the frame and takes a snapshot of the target to search for exact
 * colours. Quads are given in design units with y up, while the snapshot counts target pixels from
 * the top-left, so expected rectangles are turned over and scaled. Many tests loop over a table of
 * cases on one renderer, relying on beginFrame to clear what the last case left.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/core/View.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace eng::test {
namespace {

// The target's pixels, read once, addressed from the top-left as SDL counts.
class Pixels {
public:
    // Copies the target at this moment, so it has to be built after the drawing it is meant to
    // show; later frames do not change it.
    explicit Pixels(const SdlRenderer& renderer)
        : _width(renderer.getTargetWidth()), _height(renderer.getTargetHeight()), _rgba(renderer.readPixels()) {}

    // x and y must lie inside the target. With a width of 200, pixel (180, 0) starts at byte 720.
    Color4B at(int x, int y) const {
        const uint8_t* p = &_rgba[(static_cast<size_t>(y) * _width + x) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    }
    // How many pixels have exactly `color`.
    int count(Color4B color) const {
        int n = 0;
        for (int y = 0; y < _height; ++y) {
            // The comparison adds 1 when it is true and 0 otherwise. The match is exact, so
            // blended edge pixels do not count.
            for (int x = 0; x < _width; ++x) n += at(x, y) == color;
        }
        return n;
    }
    // The smallest rect holding every pixel of `color` (origin top-left); empty if none.
    PixelRect boundsOf(Color4B color) const {
        // Starts inside out, with the minimum past the far edge and the maximum at -1, so the
        // first match sets all four values. If x1 is still -1 at the end, nothing matched. The
        // maxima are inclusive, hence the + 1: a lone pixel at (3, 2) gives {3, 2, 1, 1}.
        int x0 = _width, y0 = _height, x1 = -1, y1 = -1;
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                if (at(x, y) != color) continue;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
        return x1 < 0 ? PixelRect{} : PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

private:
    int _width;
    int _height;
    std::vector<uint8_t> _rgba;
};

std::string describe(Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

std::string describe(const PixelRect& r) {
    return "{" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h) + "}";
}

// Compares each channel by itself. The byte channels are subtracted as ints, so 0 against 1
// differs by 1 and does not wrap round to 255.
bool near(Color4B a, Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

// The corners of an unrotated rect in design units, for quads that need no transform of their own.
QuadCorners cornersOf(const Rect& rect) { return quadCornersOf(AffineTransform::IDENTITY, rect); }

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

TEST(SdlRenderer, OffscreenTargetNeedsAPositiveSize) {
    EXPECT_EQ(SdlRenderer::createOffscreen(0, 10), nullptr);
    EXPECT_EQ(SdlRenderer::createOffscreen(10, -1), nullptr);
    const auto renderer = SdlRenderer::createOffscreen(3, 2);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->getTargetWidth(), 3);
    EXPECT_EQ(renderer->getTargetHeight(), 2);
    EXPECT_EQ(Pixels(*renderer).count(Color4B::TRANSPARENT_BLACK), 6) << "a fresh target is transparent";
}

TEST(SdlRenderer, DesignYPointsUpAndUnitsScaleThroughTheViewport) {
    // 200 x 100 pixels showing a 100 x 50 design area at two pixels a unit.
    auto renderer = SdlRenderer::createOffscreen(200, 100);
    Viewport viewport = Viewport::oneToOne(200, 100);
    // The scale and the design size have to agree with the target: 100 x 50 units at 2 pixels each
    // fill 200 x 100. oneToOne alone would leave one pixel a unit.
    viewport.scaleX = viewport.scaleY = 2;
    viewport.designSize = Size(100, 50);
    renderer->beginFrame(viewport, kWhite);
    renderer->drawSolidQuad(cornersOf(Rect(0, 0, 10, 5)), kRed);     // design bottom-left
    renderer->drawSolidQuad(cornersOf(Rect(90, 45, 10, 5)), kBlue);  // design top-right
    renderer->endFrame();
    const Pixels pixels(*renderer);
    // The red quad is 20 x 10 pixels and touches the bottom, so its top row is 100 - 10 = 90. The
    // blue one ends at design (100, 50), the target's top-right corner, and so starts at row 0.
    EXPECT_EQ(pixels.boundsOf(kRed), (PixelRect{0, 90, 20, 10})) << describe(pixels.boundsOf(kRed));
    EXPECT_EQ(pixels.boundsOf(kBlue), (PixelRect{180, 0, 20, 10})) << describe(pixels.boundsOf(kBlue));
}

// The quad's colour is weighted by its alpha and the background by the rest. Alpha 128 over opaque
// blue gives red 255 * 128 / 255 = 128 and leaves blue 127, while the result's own alpha stays
// 255. Over a transparent target nothing is added from below, so white at alpha 128 is stored as
// 128 in all four channels.
TEST(SdlRenderer, SolidQuadsBlendWithStraightAlpha) {
    struct Case {
        const char* name;
        Color4B under;  // the clear colour
        Color4B over;   // the quad
        Color4B expected;
    };
    const Case cases[] = {
        {"opaque replaces", kBlue, kRed, kRed},
        {"half over opaque mixes", kBlue, Color4B(255, 0, 0, 128), Color4B(128, 0, 127, 255)},
        {"a quarter over white", kWhite, Color4B(0, 0, 0, 64), Color4B(191, 191, 191, 255)},
        {"zero alpha leaves it", kBlue, Color4B(255, 0, 0, 0), kBlue},
        {"half over transparent", Color4B::TRANSPARENT_BLACK, Color4B(255, 255, 255, 128),
         Color4B(128, 128, 128, 128)},
    };
    auto renderer = SdlRenderer::createOffscreen(4, 4);
    for (const Case& c : cases) {
        renderer->beginFrame(Viewport::oneToOne(4, 4), c.under);
        renderer->drawSolidQuad(cornersOf(Rect(0, 0, 4, 4)), c.over);
        renderer->endFrame();
        const Color4B got = Pixels(*renderer).at(1, 1);
        // One step of tolerance per channel leaves room for rounding; the textured quads further
        // down are compared exactly.
        EXPECT_TRUE(near(got, c.expected, 1)) << c.name << ": got " << describe(got) << ", want "
                                              << describe(c.expected);
    }
}

// In the second case the tint first turns green 100 into 50. At alpha 128, blue 50 gives 50 * 128
// / 256 = 25 and the background 255 * 127 / 256 = 126, together 151; alpha gets 127 + 126 = 253.
// The two ends are exempt from this cutting: an opaque texel keeps its 200, where 200 * 255 / 256
// would give 199, and a clear one leaves the background at 255.
TEST(SdlRenderer, TexturedQuadsBlendTheirTintedTexelsAsTheSoftwarePathAlwaysHas) {
    // Straight alpha with every product cut down to 256ths, as pictures drawn before
    // were: half over opaque blue leaves blue 151 and alpha 253.
    struct Case {
        const char* name;
        Color4B under;  // the clear colour
        Color4B texel;
        Color4B tint;
        Color4B expected;
    };
    const Case cases[] = {
        {"opaque replaces", kBlue, Color4B(200, 100, 50, 255), kWhite, Color4B(200, 100, 50, 255)},
        {"tinted and half transparent over opaque", kBlue, Color4B(200, 100, 50, 128), Color4B(255, 128, 255, 255),
         Color4B(100, 25, 151, 253)},
        {"the tint's alpha", kBlue, Color4B(255, 0, 0, 255), Color4B(255, 255, 255, 128), Color4B(127, 0, 126, 253)},
        {"over transparent", Color4B::TRANSPARENT_BLACK, Color4B(200, 100, 50, 128), Color4B(255, 128, 255, 255),
         Color4B(100, 25, 25, 127)},
        {"a clear texel leaves it", kBlue, Color4B(255, 0, 0, 0), kWhite, kBlue},
    };
    auto renderer = SdlRenderer::createOffscreen(4, 4);
    for (const Case& c : cases) {
        // A single texel stretched over the whole target, so each pixel inside has the same source
        // colour and the blend is the only thing tested.
        const auto texture =
            Texture::createWithImage(Image(1, 1, std::vector<uint8_t>{c.texel.r, c.texel.g, c.texel.b, c.texel.a}));
        renderer->beginFrame(Viewport::oneToOne(4, 4), c.under);
        TexturedQuad quad;
        // The quad holds a plain pointer; the RefPtr above keeps the texture alive until after
        // endFrame.
        quad.texture = texture.get();
        quad.source = Rect(0, 0, 1, 1);
        quad.tint = c.tint;
        quad.corners = cornersOf(Rect(0, 0, 4, 4));
        renderer->drawTexturedQuad(quad);
        renderer->endFrame();
        const Color4B got = Pixels(*renderer).at(2, 2);
        EXPECT_EQ(got, c.expected) << c.name << ": got " << describe(got) << ", want " << describe(c.expected);
    }
}

// Take the nested overlapping case: x 10 to 60 meets 40 to 90 and leaves 40 to 60; y 10 to 60
// meets 30 to 80 and leaves 30 to 60. Turned over on a target 100 high, that is row 40, 20 wide
// and 30 high. A pop restores the outer scissor in full, not the narrowed one.
TEST(SdlRenderer, ScissorsNestAsIntersectionsAndPopBackToTheOuterOne) {
    struct Case {
        const char* name;
        std::vector<Rect> scissors;  // pushed in order, design units on a 100 x 100 target
        int popsBeforeDrawing;
        PixelRect drawn;  // target pixels, origin top-left
    };
    const Case cases[] = {
        {"no scissor: the whole design area", {}, 0, {0, 0, 100, 100}},
        {"one scissor", {Rect(10, 20, 30, 40)}, 0, {10, 40, 30, 40}},
        {"nested overlapping: the overlap", {Rect(10, 10, 50, 50), Rect(40, 30, 50, 50)}, 0, {40, 40, 20, 30}},
        {"nested disjoint: nothing", {Rect(0, 0, 20, 20), Rect(50, 50, 20, 20)}, 0, {}},
        {"inner popped: the outer again", {Rect(10, 10, 50, 50), Rect(40, 30, 50, 50)}, 1, {10, 40, 50, 50}},
        {"disjoint inner popped: the outer again", {Rect(0, 0, 20, 20), Rect(50, 50, 20, 20)}, 1, {0, 80, 20, 20}},
        {"beyond the target: clipped to it", {Rect(-50, 90, 100, 100)}, 0, {0, 0, 50, 10}},
    };
    auto renderer = SdlRenderer::createOffscreen(100, 100);
    for (const Case& c : cases) {
        renderer->beginFrame(Viewport::oneToOne(100, 100), kWhite);
        for (const Rect& scissor : c.scissors) renderer->pushScissor(scissor);
        // Scissors pushed but not popped are still there at endFrame, so the next case depends on
        // beginFrame dropping them.
        for (int i = 0; i < c.popsBeforeDrawing; ++i) renderer->popScissor();
        // Larger than the target on all sides, so what limits the red is the scissor or the
        // target's own edge.
        renderer->drawSolidQuad(cornersOf(Rect(-10, -10, 120, 120)), kRed);
        renderer->endFrame();
        const Pixels pixels(*renderer);
        EXPECT_EQ(pixels.boundsOf(kRed), c.drawn) << c.name << ": " << describe(pixels.boundsOf(kRed));
        // The bounds alone would accept a rectangle with holes; an equal count shows that it is
        // filled.
        EXPECT_EQ(pixels.count(kRed), c.drawn.w * c.drawn.h) << c.name;
    }
}

TEST(SdlRenderer, ANewFrameForgetsTheScissorsOfTheLastOne) {
    auto renderer = SdlRenderer::createOffscreen(10, 10);
    renderer->beginFrame(Viewport::oneToOne(10, 10), kWhite);
    // Left unpopped on purpose. If it lasted into the second frame, one pixel would turn red
    // instead of 100.
    renderer->pushScissor(Rect(0, 0, 1, 1));
    renderer->endFrame();
    renderer->beginFrame(Viewport::oneToOne(10, 10), kWhite);
    renderer->drawSolidQuad(cornersOf(Rect(0, 0, 10, 10)), kRed);
    renderer->popScissor();  // unmatched in this frame: ignored
    renderer->endFrame();
    EXPECT_EQ(Pixels(*renderer).count(kRed), 100);
}

// A view's frame as the screen's target: the design area, and black bands around it.
struct FrameCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    PixelRect designArea;  // target pixels, origin top-left
};

// SHOW_ALL takes the smaller of the two scales and centres the result: for 768 x 1024 that is 1024
// / 1136 rather than 768 / 640, and the edges at 95.55 and 672.45 land on pixels 96 and 672. The
// 640 x 1300 frame has scale 1 and splits the spare 164 rows into bands of 82. FIXED_WIDTH extends
// the design height instead, so no band is left.
TEST(SdlRenderer, ViewPoliciesPlaceTheDesignAreaWithBlackBandsAroundIt) {
    const FrameCase cases[] = {
        // Wide: scale 1024 / 1136, 576.9 pixels wide from x 95.55 to 672.45.
        {"SHOW_ALL on a wide frame: bands left and right", {768, 1024}, ResolutionPolicy::SHOW_ALL, {96, 0, 576, 1024}},
        {"SHOW_ALL on a tall frame: bands above and below", {640, 1300}, ResolutionPolicy::SHOW_ALL, {0, 82, 640, 1136}},
        {"SHOW_ALL on a same-ratio frame: no bands", {320, 568}, ResolutionPolicy::SHOW_ALL, {0, 0, 320, 568}},
        {"FIXED_WIDTH on a tall frame: no bands", {720, 1600}, ResolutionPolicy::FIXED_WIDTH, {0, 0, 720, 1600}},
    };
    for (const FrameCase& c : cases) {
        auto view = View::create("frame");
        view->setFrameSize(c.frame.width, c.frame.height);
        // The policy works from the frame size set just above, and Viewport::of then reads the
        // finished view.
        view->setDesignResolutionSize(640, 1136, c.policy);
        const Viewport viewport = Viewport::of(*view);
        auto renderer = SdlRenderer::createOffscreen(viewport.targetWidth, viewport.targetHeight);
        renderer->beginFrame(viewport, kWhite);
        // Far larger than the design area: only the design area may show it.
        renderer->drawSolidQuad(cornersOf(Rect(-1000, -1000, 3000, 4000)), kRed);
        renderer->endFrame();
        const Pixels pixels(*renderer);
        const int area = c.designArea.w * c.designArea.h;
        EXPECT_EQ(pixels.boundsOf(kRed), c.designArea) << c.name << ": " << describe(pixels.boundsOf(kRed));
        EXPECT_EQ(pixels.count(kRed), area) << c.name;
        // Red and black together must make up the whole target, so no white from the clear colour
        // may be left between the design area and the bands.
        EXPECT_EQ(pixels.count(kBlack), viewport.targetWidth * viewport.targetHeight - area)
            << c.name << ": everything else is an opaque black band";
    }
}

TEST(SdlRenderer, FixedWidthShowsTheWholeTallDesignFromBottomToTop) {
    // 720 x 1600 under FIXED_WIDTH: 640 x 1422.2 design units, 1.125 pixels a unit.
    auto view = View::create("tall");
    view->setFrameSize(720, 1600);
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::FIXED_WIDTH);
    // The height comes from the view because FIXED_WIDTH has replaced the requested 1136 with 1600
    // / 1.125 = 1422.2 units.
    const Size win = view->getWinSize();
    auto renderer = SdlRenderer::createOffscreen(720, 1600);
    renderer->beginFrame(Viewport::of(*view), kWhite);
    renderer->drawSolidQuad(cornersOf(Rect(0, win.height - 8, 640, 8)), kRed);  // the top 8 units
    renderer->drawSolidQuad(cornersOf(Rect(0, 0, 320, 8)), kBlue);              // bottom-left 320 x 8 units
    renderer->endFrame();
    const Pixels pixels(*renderer);
    // Eight units at 1.125 pixels are 9 rows. The blue strip is 320 * 1.125 = 360 pixels wide and
    // starts at row 1600 - 9 = 1591.
    EXPECT_EQ(pixels.boundsOf(kRed), (PixelRect{0, 0, 720, 9})) << describe(pixels.boundsOf(kRed));
    EXPECT_EQ(pixels.boundsOf(kBlue), (PixelRect{0, 1591, 360, 9})) << describe(pixels.boundsOf(kBlue));
}

// A sheet 22 x 6 texels, white but for two copies of one 4 x 2 picture:
//   R R G G     upright at (13, 1), where a texel edge is not exact in float UVs;
//   B B B B     and packed turned clockwise at (2, 1), 2 texels wide and 4 high.
// White never shows unless a draw samples outside its source.
RefPtr<Texture> makeSheet() {
    const int width = 22, height = 6;
    const Color4B picture[2][4] = {{kRed, kRed, Color4B(0, 255, 0, 255), Color4B(0, 255, 0, 255)},
                                   {kBlue, kBlue, kBlue, kBlue}};
    // All bytes at 255 make every texel opaque white until the two pictures are written in.
    std::vector<uint8_t> rgba(width * height * 4, 255);
    auto put = [&](int x, int y, Color4B c) {
        uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    };
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            put(13 + column, 1 + row, picture[row][column]);
            // Turned clockwise: the picture's row r becomes column (1 - r), column c row c.
            put(2 + (1 - row), 1 + column, picture[row][column]);
        }
    }
    return Texture::createWithImage(Image(width, height, std::move(rgba)));
}

// These two rects repeat the positions written by makeSheet and must change with them. The turned
// one gives the size as packed, 2 x 4, not as drawn.
const Rect kUprightSource(13, 1, 4, 2);
const Rect kTurnedSource(2, 1, 2, 4);

Color4B colourOf(char letter) {
    switch (letter) {
        case 'R': return kRed;
        case 'G': return Color4B(0, 255, 0, 255);
        case 'B': return kBlue;
        default: return Color4B::TRANSPARENT_BLACK;
    }
}

// The same 4 x 2 picture must come out whether it is taken upright or packed turned, and mirrored
// or turned by the node. A quarter turn goes clockwise on the screen: the top row R R G G becomes
// the right column read downwards, and the blue row becomes the left one.
TEST(SdlRenderer, TexturedQuadsShowTheirSourceExactlyTurnedMirroredOrPackedTurned) {
    struct Case {
        const char* name;
        Rect source;
        bool rotated;
        bool flipX;
        AffineTransform transform;  // applied to the 4 x 2 picture rect at 8 pixels a texel
        std::vector<std::string> expected;  // texel colours, top row first
    };
    const AffineTransform eight = AffineTransform::scale(8, 8);
    auto about = [&](const AffineTransform& turn) {
        // Turned about the picture's centre, then placed in the middle of the target.
        return AffineTransform::translation(32, 32).concat(turn).concat(AffineTransform::translation(-16, -8)).concat(
            eight);
    };
    // Starting at (16, 24), the 32 x 16 picture has its centre at (32, 32) as well.
    const AffineTransform placed = AffineTransform::translation(16, 24).concat(eight);
    const Case cases[] = {
        {"upright", kUprightSource, false, false, placed, {"RRGG", "BBBB"}},
        {"flipped", kUprightSource, false, true, placed, {"GGRR", "BBBB"}},
        {"packed turned", kTurnedSource, true, false, placed, {"RRGG", "BBBB"}},
        {"packed turned, flipped", kTurnedSource, true, true, placed, {"GGRR", "BBBB"}},
        {"node turned a quarter", kUprightSource, false, false, about(AffineTransform::rotation(90)),
         {"BR", "BR", "BG", "BG"}},
        {"node turned half", kUprightSource, false, false, about(AffineTransform::rotation(180)), {"BBBB", "GGRR"}},
        {"node mirrored top to bottom", kUprightSource, false, false, about(AffineTransform::scale(1, -1)),
         {"BBBB", "RRGG"}},
        {"packed turned, node turned a quarter", kTurnedSource, true, false, about(AffineTransform::rotation(90)),
         {"BR", "BR", "BG", "BG"}},
    };
    const auto sheet = makeSheet();
    auto renderer = SdlRenderer::createOffscreen(64, 64);
    for (const Case& c : cases) {
        renderer->beginFrame(Viewport::oneToOne(64, 64), Color4B::TRANSPARENT_BLACK);
        TexturedQuad quad;
        quad.texture = sheet.get();
        quad.source = c.source;
        // Tells the renderer that the source lies turned on the sheet. The corners below keep the
        // upright size of 4 x 2 either way.
        quad.rotated = c.rotated;
        quad.flipX = c.flipX;
        quad.corners = quadCornersOf(c.transform, Size(4, 2));
        renderer->drawTexturedQuad(quad);
        renderer->endFrame();

        const Pixels pixels(*renderer);
        const int columns = static_cast<int>(c.expected[0].size());
        const int rows = static_cast<int>(c.expected.size());
        // The drawn pixels' top-left corner: where the picture's cells start.
        PixelRect drawn = pixels.boundsOf(kBlue);
        for (Color4B other : {kRed, Color4B(0, 255, 0, 255)}) {
            const PixelRect b = pixels.boundsOf(other);
            drawn = PixelRect{std::min(drawn.x, b.x), std::min(drawn.y, b.y), 0, 0};
        }
        int wrong = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const int column = (x - drawn.x) / 8, row = (y - drawn.y) / 8;
                // Integer division rounds towards zero, so pixels up to 7 left of or above the
                // corner would also land in cell 0; the first two tests keep them out. The index
                // into expected below is evaluated only when all four hold.
                const bool inside = x >= drawn.x && y >= drawn.y && column < columns && row < rows;
                wrong += pixels.at(x, y) != (inside ? colourOf(c.expected[row][column]) : Color4B::TRANSPARENT_BLACK);
            }
        }
        EXPECT_EQ(wrong, 0) << c.name << ": pixels off the expected picture, drawn from " << describe(drawn);
    }
}

// Pixels of `pixels` that are neither white nor near one of `colours`.
int foreignPixels(const Pixels& pixels, int size, const std::vector<Color4B>& colours) {
    int foreign = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Color4B p = pixels.at(x, y);
            bool known = p == kWhite;
            for (Color4B c : colours) known = known || near(p, c, 2);
            foreign += !known;
        }
    }
    return foreign;
}

// No exact picture is expected here, because the edges of a turned quad fall between pixels. A few
// points well inside the picture are checked instead, and the whole target is searched for colours
// that belong to neither the picture nor the white.
TEST(SdlRenderer, TexturedQuadsAtAnyAngleOrSkewStayInsideTheirSourceAndTakeTheTint) {
    struct Case {
        const char* name;
        AffineTransform transform;  // of the 4 x 2 picture rect
        bool wholePicture;          // a skew may leave out the last texel row and column
    };
    const AffineTransform centred = AffineTransform::translation(32, 32);
    // Moves the centre of the 4 x 2 rect to the origin before it is turned or skewed, so the shape
    // stays around the middle of the target.
    const AffineTransform middle = AffineTransform::translation(-2, -1);
    const Case cases[] = {
        {"turned 30 degrees",
         centred.concat(AffineTransform::scale(8, 8)).concat(AffineTransform::rotation(30)).concat(middle), true},
        {"skewed", centred.concat(AffineTransform{8, 0, 4, 8, 0, 0}).concat(middle), false},
    };
    // Tinted (255, 128, 255) and half transparent over white.
    const Color4B red(255, 128, 128, 255), green(128, 192, 128, 255), blue(128, 128, 255, 255);
    const auto sheet = makeSheet();
    auto renderer = SdlRenderer::createOffscreen(64, 64);
    for (const Case& c : cases) {
        renderer->beginFrame(Viewport::oneToOne(64, 64), kWhite);
        TexturedQuad quad;
        quad.texture = sheet.get();
        quad.source = kUprightSource;
        quad.corners = quadCornersOf(c.transform, Size(4, 2));
        quad.tint = Color4B(255, 128, 255, 128);
        renderer->drawTexturedQuad(quad);
        renderer->endFrame();
        const Pixels pixels(*renderer);
        // Takes a point of the picture in texels, y up, through the same transform as the quad and
        // on to target pixels. (0.5, 1.5) is therefore the middle of the first texel in the top
        // row, which is red.
        auto at = [&](Vec2 local) {
            const Vec2 p = Viewport::oneToOne(64, 64).toTargetPixels(c.transform.apply(local));
            return pixels.at(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        EXPECT_TRUE(near(at(Vec2(0.5f, 1.5f)), red, 2)) << c.name << ": " << describe(at(Vec2(0.5f, 1.5f)));
        if (c.wholePicture) {
            EXPECT_TRUE(near(at(Vec2(3, 1.5f)), green, 2)) << c.name << ": " << describe(at(Vec2(3, 1.5f)));
            EXPECT_TRUE(near(at(Vec2(2, 0.5f)), blue, 2)) << c.name << ": " << describe(at(Vec2(2, 0.5f)));
        }
        EXPECT_EQ(foreignPixels(pixels, 64, {red, green, blue}), 0)
            << c.name << ": pixels of neither the picture nor the background";
    }
}

// The plain, mirrored and tinted draws must all choose the same texel for a given place in the
// picture. At a scale such as 1.5 a pixel's centre can fall near a texel boundary, where a
// different rounding in one of them would show up as a wrong column or row.
TEST(SdlRenderer, ScaledCopiesSampleAlikeWhetherMirroredOrTintedOrNot) {
    // A 10 x 6 picture of distinct texels, drawn at scales that fall between texels.
    std::vector<uint8_t> rgba;
    // Red i * 4 and green i identify the texel; the largest red is 59 * 4 = 236, so nothing
    // overflows a byte.
    for (int i = 0; i < 60; ++i) rgba.insert(rgba.end(), {static_cast<uint8_t>(i * 4), static_cast<uint8_t>(i), 200, 255});
    const auto texture = Texture::createWithImage(Image(10, 6, std::move(rgba)));
    auto renderer = SdlRenderer::createOffscreen(40, 40);
    for (float scale : {0.8f, 1.5f, 2.7f}) {
        auto draw = [&](bool flipX, Color4B tint) {
            renderer->beginFrame(Viewport::oneToOne(40, 40), Color4B::TRANSPARENT_BLACK);
            TexturedQuad quad;
            quad.texture = texture.get();
            quad.source = Rect(0, 0, 10, 6);
            quad.flipX = flipX;
            quad.tint = tint;
            quad.corners = cornersOf(Rect(2, 3, 10 * scale, 6 * scale));
            renderer->drawTexturedQuad(quad);
            renderer->endFrame();
            return renderer->readPixels();
        };
        const std::vector<uint8_t> plain = draw(false, kWhite);
        const std::vector<uint8_t> mirrored = draw(true, kWhite);
        // The tint differs from white by a single step of blue, so the quad counts as tinted while
        // red and green still tell which texel was taken.
        const std::vector<uint8_t> tinted = draw(false, Color4B(255, 255, 254, 255));  // red and green as they are
        const int width = static_cast<int>(std::lround(10 * scale));
        int asymmetric = 0, unlike = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const size_t at = (static_cast<size_t>(y) * 40 + x) * 4;
                // Reflects x inside the drawn columns, which start at 2, and leaves the rest
                // alone. At scale 0.8 the copy is 8 wide, so column 2 pairs with 9 and column 3
                // with 8.
                const int mirroredX = x >= 2 && x < 2 + width ? 2 + width - 1 - (x - 2) : x;
                const size_t mirror = (static_cast<size_t>(y) * 40 + mirroredX) * 4;
                asymmetric += !std::equal(&plain[at], &plain[at] + 4, &mirrored[mirror]);
                // Blue is left out because the tint may change it.
                unlike += plain[at] != tinted[at] || plain[at + 1] != tinted[at + 1];
            }
        }
        EXPECT_EQ(asymmetric, 0) << "scale " << scale << ": the mirrored copy is not the plain one mirrored";
        EXPECT_EQ(unlike, 0) << "scale " << scale << ": the tinted copy took other texels";
    }
}

TEST(SdlRenderer, InSoftwareOnlyTurnedQuadsUploadTheirTextureOnceUntilDroppedOrDestroyed) {
    auto renderer = SdlRenderer::createOffscreen(8, 8);
    auto first = makeSheet();
    // Same pixels but a texture of its own, so it counts as a separate upload.
    auto second = makeSheet();
    auto draw = [&](Texture* texture, float degrees) {
        TexturedQuad quad;
        quad.texture = texture;
        quad.source = kUprightSource;
        quad.corners = quadCornersOf(AffineTransform::translation(4, 4)
                                         .concat(AffineTransform::rotation(degrees))
                                         .concat(AffineTransform::translation(-2, -1)),
                                     Size(4, 2));
        renderer->drawTexturedQuad(quad);
    };
    renderer->beginFrame(Viewport::oneToOne(8, 8), kWhite);
    draw(first, 0);
    // A quarter turn still maps the rect onto an upright rectangle, so it needs no upload either.
    draw(first, 90);
    EXPECT_EQ(renderer->getUploadedTextureCount(), 0u) << "rectangles are blended from the texture's own pixels";
    draw(first, 30);
    // The repeated draw reuses the first upload; together with the second sheet that makes two.
    draw(first, 30);
    draw(second, 30);
    renderer->endFrame();
    EXPECT_EQ(renderer->getUploadedTextureCount(), 2u);

    // Uploads are looked up by the texture's unique id. Dropping one frees only the renderer's
    // copy: the texture itself stays usable and is uploaded again when next drawn turned.
    renderer->dropTexture(first->getUniqueId());
    EXPECT_EQ(renderer->getUploadedTextureCount(), 1u);
    renderer->beginFrame(Viewport::oneToOne(8, 8), kWhite);
    draw(first, 30);  // uploaded again, and drawn
    renderer->endFrame();
    EXPECT_EQ(renderer->getUploadedTextureCount(), 2u);
    EXPECT_NE(Pixels(*renderer).count(kBlue), 0);

    // Destroys the texture without telling the renderer. An empty frame is enough for its upload
    // to be let go, which leaves only the first sheet's.
    second.reset();
    renderer->beginFrame(Viewport::oneToOne(8, 8), kWhite);
    renderer->endFrame();
    EXPECT_EQ(renderer->getUploadedTextureCount(), 1u) << "the destroyed texture's upload went at the frame's end";
    renderer->dropAllTextures();
    EXPECT_EQ(renderer->getUploadedTextureCount(), 0u);
}

TEST(SdlRenderer, AWindowDrawsLikeAnOffscreenTargetAndPresentsAtTheEndOfTheFrame) {
    // SDL's headless video driver: a window without a display, drawn by the software
    // renderer as a machine without graphics acceleration would.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto renderer = SdlRenderer::createWindowed("emberfox", 64, 32);
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(renderer->getWindow(), nullptr);
    EXPECT_EQ(renderer->getTargetWidth(), 64);
    EXPECT_EQ(renderer->getTargetHeight(), 32);
    renderer->beginFrame(Viewport::oneToOne(64, 32), kWhite);
    renderer->drawSolidQuad(cornersOf(Rect(0, 0, 8, 4)), kRed);
    // Read before endFrame, unlike in the other tests: ending the frame presents the window, and
    // SDL does not promise that the back buffer keeps its contents after that.
    const Pixels pixels(*renderer);
    // Four rows at the bottom of a window 32 high start at row 28, the same turning over as for an
    // offscreen target.
    EXPECT_EQ(pixels.boundsOf(kRed), (PixelRect{0, 28, 8, 4})) << describe(pixels.boundsOf(kRed));
    renderer->endFrame();
}

}  // namespace
}  // namespace eng::test
