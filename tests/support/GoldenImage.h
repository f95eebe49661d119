#pragma once
// Compares a rendered picture with a committed reference PNG, pixel by pixel, with a
// tolerance on each channel.
//
// On a mismatch (or a missing reference) the actual picture and a diff picture (the
// differing pixels in red over a dimmed copy of the actual one) are written to the
// output directory, and the failure message names both files. With the environment
// variable EMBERFOX_UPDATE_GOLDEN set, the actual picture is written over the
// reference instead and the comparison passes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace eng::test {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // top row first
};

class GoldenImages {
public:
    GoldenImages(std::string referenceDirectory, std::string outputDirectory);

    // `name` is the reference's file name without ".png".
    ::testing::AssertionResult matches(const std::string& name, const Picture& actual, int tolerance) const;

private:
    std::string _referenceDirectory;
    std::string _outputDirectory;
};

}  // namespace eng::test
