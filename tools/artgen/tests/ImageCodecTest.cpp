// PNG encoding (checked by decoding with SDL_image) and the shape painter.
#include "tools/artgen/Painter.h"
#include "tools/artgen/PngWriter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace artgen {
namespace {

// Decodes with SDL_image and not with the project's own code, so a mistake in the encoder cannot
// be cancelled by the same mistake here. A failed load gives an empty Image, which the size checks
// in the test then report.
Image decode(const std::string& png) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here, on the failure path too.
    SDL_RWclose(rw);
    if (!loaded) return {};
    // On a little-endian machine this format lies in memory as R, G, B, A, the order read below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    Image out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            // Rows are stepped by pitch because a surface may pad them beyond 4 bytes per pixel.
            const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            out.at(x, y) = Rgba{p[0], p[1], p[2], p[3]};
        }
    SDL_FreeSurface(rgba);
    return out;
}

// The factors differ per channel, so swapped channels or axes show up. Values wrap at 256: x = 40
// gives red 280 - 256 = 24.
Image pattern(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = Rgba{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                                static_cast<std::uint8_t>((x ^ y) * 5), static_cast<std::uint8_t>((x + y) * 3)};
    return img;
}

TEST(PngWriter, DecodesToTheSamePixels) {
    // Covers a single pixel, an odd narrow shape and a larger picture.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 17}, std::pair{64, 40}}) {
        const Image img = pattern(w, h);
        const Image back = decode(encodePng(img));
        ASSERT_EQ(back.width(), w);
        ASSERT_EQ(back.height(), h);
        EXPECT_EQ(back.pixels(), img.pixels()) << w << "x" << h;
    }
}

TEST(PngWriter, SamePixelsGiveTheSameBytes) {
    EXPECT_EQ(encodePng(pattern(50, 30)), encodePng(pattern(50, 30)));
}

TEST(Painter, OutlineWithASeeThroughFillLeavesTheInsideEmpty) {
    Image img(60, 60);
    Painter p(img);
    p.roundRect(5, 5, 50, 50, 8, Rgba{0, 0, 0, 0}, Outline{Rgba{200, 10, 10, 255}, 4});
    EXPECT_EQ(img.at(30, 30).a, 0);   // centre untouched
    EXPECT_EQ(img.at(30, 5).a, 255);  // on the edge: the outline
    EXPECT_EQ(img.at(30, 0).a, 0);    // outside
}

TEST(Painter, OpaqueFillCoversTheInsideAndSoftensTheEdge) {
    Image img(40, 40);
    Painter p(img);
    p.ellipse(20, 20, 15, 15, Rgba{10, 200, 10, 255});
    EXPECT_EQ(img.at(20, 20), (Rgba{10, 200, 10, 255}));
    EXPECT_EQ(img.at(2, 2).a, 0);
    int partial = 0;
    // Row 20 crosses the ellipse's edge near x = 5 and x = 35, where partly covered pixels are
    // expected.
    for (int x = 0; x < 40; ++x) partial += img.at(x, 20).a > 0 && img.at(x, 20).a < 255;
    EXPECT_GE(partial, 1); // anti-aliased edge
}

} // namespace
} // namespace artgen
