/*
 * Moves pictures between PNG data and tightly packed RGBA bytes, with SDL_image as the codec.
 * Decoding first checks the header, the declared pixel count and the chunk structure, in that
 * order, and only then hands the bytes to the decoder, whose surface is copied into an Image.
 * Saving runs the other way: the pixels are wrapped in a surface, encoded into a string in memory,
 * and that string then replaces the target file.
 */
#include "engine/gfx/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileReplace.h"

namespace eng {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr size_t kPngHeaderBytes = 24;

// PNG stores its integers high byte first: 00 00 01 00 reads as 256. The casts come before the
// shifts because a bare byte is promoted to signed int, which a shift by 24 could overflow.
uint32_t readBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Takes the surface over and frees it.
std::optional<Image> imageFromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The source goes before the result is checked, so it is freed when the conversion fails too.
    SDL_FreeSurface(surface);
    if (!rgba) return std::nullopt;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may exceed its row bytes, while Image keeps
        // no padding between rows.
        std::memcpy(&pixels[y * rowBytes], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    Image image(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> decodePngStream(SDL_RWops* stream, const char* what) {
    // The 1 makes SDL_image close the stream, whether or not the load succeeds.
    SDL_Surface* surface = stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
    std::optional<Image> image = surface ? imageFromSurface(surface) : std::nullopt;
    if (!image || image->isEmpty()) {
        log("Image: cannot decode %s: %s", what, SDL_GetError());
        return std::nullopt;
    }
    return image;
}

// An SDL stream that appends what is written to it to a byte string.
SDL_RWops* appendingStream(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    // The stream only borrows the string, which must outlive it; closing frees the stream and
    // leaves the string to its owner.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // The requested offset is ignored and the end reported, as writes can only append. This suits
    // a writer that goes straight forward.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// Whether PNG bytes run in whole chunks up to the end chunk. The decoder does not
// notice a stream that stops short and can go on reading the same bytes for ever,
// so PNG bytes that are cut off never reach it.
bool holdsWholePngChunks(std::span<const uint8_t> bytes) {
    constexpr size_t kChunkFrame = 12;  // length, type, CRC
    // Needs at least the 8 signature bytes, which decode has ensured through readPngDimensions.
    // From here on `at` never passes the end, so the subtractions below cannot wrap.
    size_t at = kPngSignature.size();
    while (bytes.size() - at >= kChunkFrame) {
        const uint32_t length = readBigEndian32(bytes.data() + at);
        // Compares with what is left instead of adding to `at`, so a huge declared length cannot
        // overflow. With 45 bytes and `at` at 33, 12 remain: a length of 0 just fits and a length
        // of 1 is refused.
        if (length > bytes.size() - at - kChunkFrame) return false;
        const bool endChunk = std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0;
        at += kChunkFrame + length;
        // Bytes after the end chunk are not looked at.
        if (endChunk) return true;
    }
    return false;
}

}  // namespace

Image::Image(int width, int height, std::vector<uint8_t> rgba) {
    // getPixel and crop index the pixels without comparing against the vector's size, so a buffer
    // that does not match its dimensions must not get in.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return;
    }
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
}

std::optional<Image> Image::decodeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file passes this test, since inserting nothing sets the fail bit on `bytes` and not
    // on `in`; decode then turns it down as too short.
    if (!in || in.bad()) {
        log("Image: cannot read %s", path.c_str());
        return std::nullopt;
    }
    const std::string data = std::move(bytes).str();
    return decode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    const std::optional<Dimensions> size = readPngDimensions(bytes);
    if (!size) {
        log("Image: cannot decode data that does not start like a PNG");
        return std::nullopt;
    }
    // Multiplied in 64 bits, where two 31-bit sides cannot overflow. 4096 x 4096 is exactly the
    // limit and passes; 4097 x 4096 is refused.
    if (static_cast<uint64_t>(size->width) * static_cast<uint64_t>(size->height) > kMostDecodedPixels) {
        log("Image: will not decode a PNG of %d x %d pixels: more than %llu", size->width, size->height,
            static_cast<unsigned long long>(kMostDecodedPixels));
        return std::nullopt;
    }
    if (!holdsWholePngChunks(bytes)) {
        log("Image: cannot decode PNG data: it stops before its end chunk");
        return std::nullopt;
    }
    // The stream reads the caller's bytes in place, so they must stay alive until the decode
    // returns.
    return decodePngStream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "PNG data");
}

std::optional<Image::Dimensions> Image::readPngDimensions(std::span<const uint8_t> header) {
    // The 8 signature bytes and the 4-byte chunk length put "IHDR" at offset 12, the width at 16
    // and the height at 20. The size test comes first, as the others read up to 16 bytes in.
    if (header.size() < kPngHeaderBytes || !std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin()) ||
        std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const uint32_t width = readBigEndian32(header.data() + 16);
    const uint32_t height = readBigEndian32(header.data() + 20);
    constexpr uint32_t kLargest = 0x7FFFFFFF;  // the PNG limit
    // The upper bound also guarantees that both values fit the int fields of Dimensions.
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    return Dimensions{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image::Dimensions> Image::readPngDimensionsOfFile(const std::string& path) {
    std::array<uint8_t, kPngHeaderBytes> header{};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // A missing file and one shorter than the header both end here, as fewer bytes arrive than
    // were asked for.
    if (in.gcount() != static_cast<std::streamsize>(header.size())) return std::nullopt;
    return readPngDimensions(header);
}

bool Image::saveToFile(const std::string& path) const { return savePixelsToFile(_pixels, _width, _height, path); }

bool Image::savePixelsToFile(std::span<const uint8_t> rgba, int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        log("Image: nothing to save to %s", path.c_str());
        return false;
    }
    // The surface borrows the caller's pixels, so freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string png;
    SDL_RWops* stream = surface ? appendingStream(png) : nullptr;
    const bool encoded = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    if (surface) SDL_FreeSurface(surface);
    std::string reason = encoded ? std::string() : SDL_GetError();
    // The target is touched only once the whole PNG is encoded, so an encoding failure leaves an
    // existing file as it was.
    if (!encoded || !replaceFile(path, png, &reason)) {
        log("Image: cannot save %s: %s", path.c_str(), reason.c_str());
        return false;
    }
    return true;
}

Image Image::crop(int x, int y, int width, int height) const {
    const auto clampTo = [](int64_t value, int64_t low, int64_t high) {
        return static_cast<int>(std::clamp(value, low, high));
    };
    const int x0 = clampTo(x, 0, _width);
    const int y0 = clampTo(y, 0, _height);
    // Added in 64 bits so that a large x plus width cannot overflow, and a negative width counts
    // as 0. In a picture 100 wide, x = -10 with width 30 gives columns 0 to 20; x = 120 gives x0 =
    // x1 = 100, an empty result.
    const int x1 = clampTo(int64_t{x} + std::max(width, 0), x0, _width);
    const int y1 = clampTo(int64_t{y} + std::max(height, 0), y0, _height);
    if (x1 == x0 || y1 == y0) return Image();
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(y1 - y0));
    for (int row = y0; row < y1; ++row) {
        std::memcpy(&pixels[(row - y0) * rowBytes], getPixel(x0, row), rowBytes);
    }
    return Image(x1 - x0, y1 - y0, std::move(pixels));
}

}  // namespace eng
