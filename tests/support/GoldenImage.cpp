/*
 * Checks a picture against a stored PNG and leaves files behind to explain a failure. In update
 * mode the picture becomes the reference and nothing is compared. Otherwise the reference is
 * loaded, the sizes are checked, and only then does compare walk the pixels, since it indexes both
 * buffers with the same offsets. The result is returned as an AssertionResult, so the calling test
 * decides how to fail.
 */
#include "tests/support/GoldenImage.h"

#include "engine/gfx/Image.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace eng::test {
namespace {

struct Difference {
    int pixels = 0;     // pixels with a channel beyond the tolerance
    int largest = 0;    // the largest channel difference
    std::vector<uint8_t> diff;
};

// Both pictures must have the same width and height; matches makes sure of that before calling.
Difference compare(const Picture& actual, const Image& reference, int tolerance) {
    Difference result;
    result.diff.resize(actual.rgba.size());
    const std::vector<uint8_t>& expected = reference.getPixels();
    for (size_t p = 0; p < actual.rgba.size(); p += 4) {
        int worst = 0;
        // A pixel is judged by its worst channel, alpha included.
        for (size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int{actual.rgba[p + c]} - int{expected[p + c]}));
        // Small differences within the tolerance are recorded here too, though only pixels beyond
        // it are counted.
        result.largest = std::max(result.largest, worst);
        uint8_t* out = &result.diff[p];
        // A difference equal to the tolerance passes: with a tolerance of 2, a channel off by 2 is
        // accepted and one off by 3 is counted.
        if (worst > tolerance) {
            ++result.pixels;
            out[0] = 255;
            out[1] = out[2] = 0;
        } else {
            // Dividing the sum of three channels by 12 gives a quarter of their average: 200, 100
            // and 60 become 30. The most it can reach is 765 / 12 = 63, so it fits a byte and
            // stays dark beside the red.
            const int grey = (actual.rgba[p] + actual.rgba[p + 1] + actual.rgba[p + 2]) / 12;
            out[0] = out[1] = out[2] = static_cast<uint8_t>(grey);
        }
        out[3] = 255;
    }
    return result;
}

}  // namespace

GoldenImages::GoldenImages(std::string referenceDirectory, std::string outputDirectory)
    : _referenceDirectory(std::move(referenceDirectory)), _outputDirectory(std::move(outputDirectory)) {}

::testing::AssertionResult GoldenImages::matches(const std::string& name, const Picture& actual, int tolerance) const {
    const Image actualImage(actual.width, actual.height, actual.rgba);
    const std::string referencePath = _referenceDirectory + "/" + name + ".png";
    // Only the variable's presence matters, so setting it to 0 also rewrites the references.
    if (std::getenv("EMBERFOX_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(_referenceDirectory);
        if (!actualImage.saveToFile(referencePath)) {
            return ::testing::AssertionFailure() << "cannot write the reference " << referencePath;
        }
        return ::testing::AssertionSuccess() << "reference " << referencePath << " written";
    }

    std::filesystem::create_directories(_outputDirectory);
    const std::string actualPath = _outputDirectory + "/" + name + ".actual.png";
    const std::string diffPath = _outputDirectory + "/" + name + ".diff.png";
    const std::optional<Image> reference = Image::decodeFile(referencePath);
    if (!reference) {
        actualImage.saveToFile(actualPath);
        return ::testing::AssertionFailure() << "no reference " << referencePath << "; the actual picture is "
                                             << actualPath << " (run with EMBERFOX_UPDATE_GOLDEN=1 to take it)";
    }
    if (reference->getWidth() != actual.width || reference->getHeight() != actual.height) {
        actualImage.saveToFile(actualPath);
        return ::testing::AssertionFailure() << name << ": " << actual.width << " x " << actual.height
                                             << " against a reference of " << reference->getWidth() << " x "
                                             << reference->getHeight() << "; the actual picture is " << actualPath;
    }
    const Difference difference = compare(actual, *reference, tolerance);
    if (difference.pixels == 0) return ::testing::AssertionSuccess();
    actualImage.saveToFile(actualPath);
    Image(actual.width, actual.height, difference.diff).saveToFile(diffPath);
    return ::testing::AssertionFailure() << name << ": " << difference.pixels << " pixels differ by more than "
                                         << tolerance << " (up to " << difference.largest << "); actual "
                                         << actualPath << ", diff " << diffPath;
}

}  // namespace eng::test
