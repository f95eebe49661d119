/*
 * Turns an Image into the bytes of a PNG file. encodePng filters the pixels row by row into one
 * buffer, compresses that buffer with zlib and wraps the result in chunks after the file
 * signature. Filtering comes before compression because small, repeating differences deflate
 * better than raw colours. writePng hands the finished bytes to writeFile, so nothing is written
 * if encoding throws.
 */
#include "tools/artgen/PngWriter.h"

#include "tools/artgen/FileOutput.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace artgen {

namespace {

void putBigEndian(std::string& out, std::uint32_t v) {
    out += static_cast<char>((v >> 24) & 0xFF);
    out += static_cast<char>((v >> 16) & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

// The length counts only the data, while the checksum covers the type and the data; readers reject
// a chunk that mixes these up. The type is cut to its four letters, without the terminating zero.
void putChunk(std::string& out, const char type[5], const std::string& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Picks whichever of left, above and upper-left is nearest to a + b - c. With a=10, b=20, c=10 the
// estimate is 20, so b wins. Ties must go to a, then b, then c, because the decoder repeats the
// same choice.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Filters one row with each of the five PNG filters and keeps the one whose output
// has the smallest sum of magnitudes (the usual heuristic; it is deterministic).
void appendFilteredRow(std::string& out, const std::uint8_t* row, const std::uint8_t* above, std::size_t n) {
    constexpr std::size_t bpp = 4;
    std::array<std::string, 5> candidates;
    std::array<long, 5> cost{};
    for (int f = 0; f < 5; ++f) {
        std::string& c = candidates[static_cast<std::size_t>(f)];
        c.resize(n + 1);
        c[0] = static_cast<char>(f);
        long sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const int x = row[i];
            const int a = i >= bpp ? row[i - bpp] : 0;
            // Neighbours outside the picture count as 0, as the PNG format demands: the row above
            // the first one, and the pixel left of column 0.
            const int b = above ? above[i] : 0;
            const int cc = (above && i >= bpp) ? above[i - bpp] : 0;
            int predicted = 0;
            switch (f) {
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            case 3: predicted = (a + b) / 2; break;
            case 4: predicted = paeth(a, b, cc); break;
            default: break;
            }
            // The difference wraps to a byte, and the decoder's addition wraps back: 3 - 5 is
            // stored as 254.
            const auto v = static_cast<std::uint8_t>((x - predicted) & 0xFF);
            c[i + 1] = static_cast<char>(v);
            // Bytes count as signed differences here, so 254 costs 2, not 254.
            sum += v < 128 ? v : 256 - v;
        }
        cost[static_cast<std::size_t>(f)] = sum;
    }
    std::size_t best = 0;
    // The strict comparison keeps the lowest filter number on a tie, which keeps the output
    // repeatable.
    for (std::size_t f = 1; f < 5; ++f)
        if (cost[f] < cost[best]) best = f;
    out += candidates[best];
}

} // namespace

std::string encodePng(const Image& image) {
    const auto width = static_cast<std::size_t>(image.width());
    const std::size_t rowBytes = width * 4;
    std::string raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height()));
    const auto* base = reinterpret_cast<const std::uint8_t*>(image.pixels().data());
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* row = base + static_cast<std::size_t>(y) * rowBytes;
        // The row above is passed as original pixels, not as its filtered form.
        appendFilteredRow(raw, row, y > 0 ? row - rowBytes : nullptr, rowBytes);
    }

    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 9) != Z_OK)
        throw std::runtime_error("zlib could not compress a picture");
    // compress2 has replaced the upper bound in packedSize with the real length; the unused tail
    // goes.
    packed.resize(packedSize);

    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width()));
    putBigEndian(header, static_cast<std::uint32_t>(image.height()));
    header += '\x08'; // 8 bits per channel
    header += '\x06'; // RGBA
    // Compression method, filter method and interlacing, all 0: deflate, the five standard
    // filters, no interlace.
    header += std::string(3, '\0');

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", "");
    return png;
}

void writePng(const Image& image, const std::filesystem::path& path) { writeFile(path, encodePng(image)); }

} // namespace artgen
