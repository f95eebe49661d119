// Feeds arbitrary bytes to the picture decoder, as a downloaded font page or a damaged
// asset could hold them: it must never crash, hang, read out of bounds or decode more
// pixels than a picture may have. A picture that decodes has the size its header
// declares, and survives a crop.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/gfx/Image.h"
#include "fuzz/DiscardingLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::discardLog();
    const std::span<const uint8_t> bytes(data, size);
    const std::optional<eng::Image> image = eng::Image::decode(bytes);
    if (!image) return 0;
    const std::optional<eng::Image::Dimensions> declared = eng::Image::readPngDimensions(bytes);
    if (!declared || declared->width != image->getWidth() || declared->height != image->getHeight()) std::abort();
    const uint64_t pixels = static_cast<uint64_t>(image->getWidth()) * static_cast<uint64_t>(image->getHeight());
    if (pixels > eng::Image::kMostDecodedPixels || image->getPixels().size() != pixels * 4) std::abort();
    const eng::Image part = image->crop(image->getWidth() / 3, image->getHeight() / 2, image->getWidth(), 2);
    if (part.getWidth() > image->getWidth() || part.getHeight() > 2) std::abort();
    return 0;
}
